#include "app/backends.h"

#include "backends/bullet/bullet_physics.h"
#include "backends/freetype/freetype_typeface.h"
#include "backends/log/console_log.h"
#include "backends/openal/openal_audio.h"
#include "backends/recast/recast_navigation.h"
#include "backends/sqlite/sqlite_preferences.h"

Backends MakeBackends(const BackendOptions& options) {
    Backends backends;
    if (options.logToConsole) backends.logSink = MakeConsoleLog();
    if (!options.dataFolder.empty()) backends.preferenceFile = MakeSqlitePreferences(options.dataFolder);
    backends.typeface = MakeTypeface();
    backends.physics = MakeBulletPhysics();
    backends.navigation = MakeRecastNavigation();
    if (options.sound) backends.audio = MakeOpenAlAudio();
    return backends;
}
