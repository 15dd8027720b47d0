/*
 * Passes lines to every sink under one lock, so a sink must not log in turn; switched off, it
 * still passes faults.
 */
#include "platform/core/log.h"

void DebugLog::AddSink(Sink sink) {
    const std::lock_guard lock(mutex);
    if (sink) sinks.push_back(std::move(sink));
}

void DebugLog::SetEnabled(bool on) {
    const std::lock_guard lock(mutex);
    enabled = on;
}

void DebugLog::Write(LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex);
    if (!enabled && level != LogLevel::Fault) return;
    for (const Sink& sink : sinks) sink(level, line);
}
