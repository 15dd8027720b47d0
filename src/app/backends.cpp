#include "app/backends.h"

#include "backends/freetype/freetype_typeface.h"
#include "backends/log/console_log.h"
#include "backends/sqlite/sqlite_preferences.h"

Backends MakeBackends(const BackendOptions& options) {
    Backends backends;
    if (options.logToConsole) backends.logSink = MakeConsoleLog();
    if (!options.dataFolder.empty()) backends.preferenceFile = MakeSqlitePreferences(options.dataFolder);
    backends.typeface = MakeTypeface();
    return backends;
}
