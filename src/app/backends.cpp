#include "app/backends.h"

#include "backends/log/console_log.h"

Backends MakeBackends(const BackendOptions& options) {
    Backends backends;
    if (options.logToConsole) backends.logSink = MakeConsoleLog();
    return backends;
}
