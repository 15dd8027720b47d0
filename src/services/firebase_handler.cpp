/*
 * Sends analytics events to Firebase through two independent components and finds out whether the
 * internet can be reached. FirebaseHandler passes events straight on, while FirebaseEventHandler
 * drops them until its own dependency check has come back as available. The reachability answer
 * and the second component's check result are left in shared state, which a routine looks at once
 * a frame before it writes to the component.
 */
#include "services/firebase_handler.h"

#include <atomic>

#include "platform/engine.h"

void FirebaseHandler::LogEvent(const std::string& name) {
    GetEngine().GetServices().Analytics().LogEvent(name);
    Log().Info("d_{}", name);
}

/// The check's answer comes on a worker thread, which touches nothing of this component.
void FirebaseHandler::FireBaseInit() {
    if (GetEngine().internetReachable) {
        AnalyticsBackend& analytics = GetEngine().GetServices().Analytics();
        analytics.CheckAndFixDependencies([analytics = &analytics, log = &Log()](DependencyStatus status) {
            if (status == DependencyStatus::Available) {
                analytics->OpenDefaultApp();
                analytics->SetCollectionEnabled(true);
            } else {
                log->Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
            }
        });
    }
    CheckInternet();
}

bool FirebaseHandler::CheckInternet() {
    // Read first, because the offline path of the routine never waits for a frame and could
    // overwrite the field before the return.
    const bool before = NetworkService;
    StartRoutine(AskReachability());
    return before;
}

Routine FirebaseHandler::AskReachability() {
    // Shared with the web callback, which then still has somewhere to write if the routine has
    // ended first. Empty means no answer yet.
    const auto answer = std::make_shared<std::optional<bool>>();
    if (GetEngine().internetReachable) {
        const std::string& address = GetEngine().GetServices().Settings().reachabilityAddress;
        // Only the status counts, so a long page is no failure.
        GetEngine().GetServices().GetWeb().Get(
            {.address = address, .maxBytes = 1 << 20},
            [answer](const WebResponse& response) { *answer = response.Succeeded(); });
    } else {
        *answer = false;
    }
    while (!answer->has_value()) co_await NextFrame();
    NetworkService = **answer;
}

void FirebaseEventHandler::Initialise() {
    try {
        Log().SetEnabled(true);
        // -1 stands for no answer yet, so the routine waits while the value is negative. It is
        // atomic because the check may answer on a worker thread.
        const auto answer = std::make_shared<std::atomic<int>>(-1);
        GetEngine().GetServices().Analytics().CheckAndFixDependencies(
            [answer](DependencyStatus status) { answer->store(static_cast<int>(status)); });
        StartRoutine(AwaitDependencies(answer));
    } catch (const std::exception&) {
        Logging::Log(Log(), "E_Firebase_Initialization");
    }
}

Routine FirebaseEventHandler::AwaitDependencies(std::shared_ptr<std::atomic<int>> answer) {
    while (answer->load() < 0) co_await NextFrame();
    DependenciesChecked(static_cast<DependencyStatus>(answer->load()));
}

void FirebaseEventHandler::DependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (status == DependencyStatus::Available) {
        Log().Info("QV >>Enabling data collection Firebase.");
        GetEngine().GetServices().Analytics().SetCollectionEnabled(true);
        firebaseInitialized = true;
    } else {
        Log().Info(" QV >>Could not resolve all Firebase dependencies: {}", NameOf(status));
    }
}

void FirebaseEventHandler::Analytics_DesignEvent(std::string text) {
    std::ranges::replace(text, ' ', '_');
    if (!firebaseInitialized) return;
    // "FB_" takes 3 of the 40 characters, which leaves 37. A longer text is still logged, whereas
    // Progression drops a long name without logging it.
    if (text.size() <= 37) GetEngine().GetServices().Analytics().LogEvent("FB_" + text);
    Log().Info("Analytics Design Event : {}", text);
}

void FirebaseEventHandler::Progression(const std::string& world, int level, std::string_view suffix) {
    if (!firebaseInitialized) return;
    // World "City", level 5 and "_Start" give "FB_CityLevel_5_Start".
    const std::string name = fmt::format("FB_{}Level_{}{}", world, level, suffix);
    if (name.size() > 40) return;
    GetEngine().GetServices().Analytics().LogEvent(name);
    Log().Info("FB_{}_Level_{}{}", world, level, suffix);
}
