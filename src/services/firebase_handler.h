#pragma once

#include "platform/core/object.h"
#include "platform/services/analytics.h"

/// The scene's sink for the game's analytics events. Callers send through it only while `instance` is live.
class FirebaseHandler : public Component {
public:
    static inline Ref<FirebaseHandler> instance;

    /// Whether the last reachability request was answered with 200.
    bool NetworkService = false;

    /// Sends `name` as an event without parameters, then writes it to the log after "d_".
    void LogEvent(const std::string& name);
    void FireBaseInit();
    /// Asks whether the internet is reachable; the answer lands in `NetworkService`. Returns the answer before.
    bool CheckInternet();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { After(4, &FirebaseHandler::FireBaseInit); }
    Routine AskReachability();
};

/// Sends an event through the scene's analytics sink; without a live one the event is skipped.
inline void SendEvent(const std::string& name) {
    if (FirebaseHandler::instance) FirebaseHandler::instance->LogEvent(name);
}

/// A second analytics component, with builders of design and progression events.
class FirebaseEventHandler : public Component {
public:
    /// The first one created.
    static inline Ref<FirebaseEventHandler> instance;

    DependencyStatus dependencyStatus = DependencyStatus::Unavailable;
    /// Collection was switched on by this component; its events are sent only then.
    bool firebaseInitialized = false;

    /// Blanks become underscores; the event is "FB_" and the text, when that is at most 40 characters.
    void Analytics_DesignEvent(std::string text);
    void Analytics_ProgressionEvent_Start(const std::string& world, int level) { Progression(world, level, "_Start"); }
    void Analytics_ProgressionEvent_Complete(const std::string& world, int level) {
        Progression(world, level, "_Complete");
    }
    void Analytics_ProgressionEvent_Failed(const std::string& world, int level) {
        Progression(world, level, "_Failed");
    }
    void initFBWithDelay() { After(4, &FirebaseEventHandler::Initialise); }

private:
    void OnCreate() override {
        if (!instance) instance = this;
    }
    void OnStart() override { Initialise(); }
    void Initialise();
    /// The dependency check's answer, taken on the main thread.
    Routine AwaitDependencies(std::shared_ptr<std::atomic<int>> answer);
    void DependenciesChecked(DependencyStatus status);
    void Progression(const std::string& world, int level, std::string_view suffix);
};

/// Writes any value to the log at information level.
struct Logging {
    template <class T>
    static void Log(DebugLog& log, const T& value) {
        log.Info("{}", value);
    }
};

/// Defaults that nothing reads.
struct Constantss {
    static constexpr std::string_view adsRemoteConfigStatus = "1";
    static constexpr bool isGamePaused = false, isAdPlaying = false, showInterstitial = true, ChangeMode = true;
};
