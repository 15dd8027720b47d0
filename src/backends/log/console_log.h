#pragma once

#include "platform/core/log.h"

/// Writes the debug log to the standard error stream.
DebugLog::Sink MakeConsoleLog();
