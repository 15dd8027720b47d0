#pragma once

#include "platform/services/web.h"

/// Fetches on one worker thread of its own, started with the first request.
std::shared_ptr<WebClient> MakeCurlWeb();
