#pragma once

#include <filesystem>

#include "platform/services/analytics.h"

struct JsonLinesOptions {
    std::filesystem::path folder;
    /// A file that would grow past this starts afresh, keeping the one before it as "NAME.1.jsonl".
    std::size_t maxBytes = 1 << 20;
    /// Records kept while collection is off or the service has not started; the oldest go first.
    std::size_t maxWaiting = 256;
};

/// Game events as one JSON line each in "analytics.jsonl".
std::unique_ptr<AnalyticsBackend> MakeJsonLinesAnalytics(const JsonLinesOptions& options);
/// Ad clicks, impressions and custom events as one JSON line each in "attribution.jsonl".
std::unique_ptr<AttributionBackend> MakeJsonLinesAttribution(const JsonLinesOptions& options);
