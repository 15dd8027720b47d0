/*
 * Builds the services around one shared queue and hands their news to the game once a frame.
 * Analytics and attribution get do-nothing objects when no backend is supplied, so their accessors
 * always have something to refer to.
 */
#include "platform/services/services.h"

#include <thread>

bool IsWebPage(std::string_view address) { return address.starts_with("https://") || address.starts_with("http://"); }

void SilentAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
    // Answers from a worker thread, as the interface promises, rather than inside the call.
    worker.Start([continuation = std::move(continuation)] { continuation(DependencyStatus::Unavailable); });
}

template <class T, class Silent>
static std::unique_ptr<T> OrSilent(std::unique_ptr<T> backend) {
    return backend ? std::move(backend) : std::make_unique<Silent>();
}

Services::Services(ServiceBackends backends, Scene& stage, Clock& clock, DebugLog& log)
    : settings(std::move(backends.settings)),
      log(log),
      analytics(OrSilent<AnalyticsBackend, SilentAnalytics>(std::move(backends.analytics))),
      attribution(OrSilent<AttributionBackend, SilentAttribution>(std::move(backends.attribution))),
      web(std::move(backends.web), queue),
      remote(std::move(backends.remoteSettings), queue, log),
      ads(std::move(backends.ads), queue, stage, clock) {}

Services::~Services() = default;

void Services::Deliver(float realSeconds) {
    // Goes before the queue runs, so that news reported during the update is delivered in the same
    // frame.
    ads.Update(realSeconds);
    queue->RunPending([&](const std::exception& error) { log.Write(LogLevel::Fault, error.what()); });
}
