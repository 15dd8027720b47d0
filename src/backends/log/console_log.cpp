/*
 * Builds a log sink that prints time, coloured level and text to standard error; the returned
 * function shares ownership of its logger.
 */
#include "backends/log/console_log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

DebugLog::Sink MakeConsoleLog() {
    auto logger = std::make_shared<spdlog::logger>("plombix", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger->set_pattern("%T.%e %^%l%$ %v");
    return [logger](LogLevel level, std::string_view line) {
        using namespace spdlog::level;
        // Levels other than Info and Warning are logged as errors.
        logger->log(level == LogLevel::Info ? info : level == LogLevel::Warning ? warn : err, line);
    };
}
