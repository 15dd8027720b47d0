#include "services/remote_setting.h"

#include "platform/engine.h"

namespace {

/// What an answer says, into the switches that outlive the component that asked, and the ads-off flag.
void ApplyRemoteConfig(Engine& engine, RemoteSwitches& switches, const SettingsAnswer& answer) {
    DebugLog& log = engine.Log();
    switch (answer.origin) {
        case SettingsOrigin::Remote: log.Info("Using remote configuration values."); break;
        case SettingsOrigin::Cached: log.Info("Using cached configuration values."); break;
        case SettingsOrigin::Default: log.Info("Using default configuration values."); break;
    }
    const RemoteSettings& remote = engine.GetServices().Remote();
    switches.Adon = remote.GetBool("adson", false);
    switches.vehicleads = remote.GetBool("vehicleads", false);
    engine.Store().SetInt("RemoveAds", switches.Adon ? 0 : 1);
    log.Info("Fetched value for 'someKey': {}", remote.GetString("someKey", "defaultValue"));
}

}  // namespace

void RemoteSetting::OnCreate() {
    switches = std::make_shared<RemoteSwitches>();
    Publish();
    instance = switches;
    live = this;
}

// The answer may come after the player has left this scene: it is applied whenever it comes, to the switches that
// `instance` keeps, and to this component too while it lives.
void RemoteSetting::OnStart() {
    Engine& engine = GetEngine();
    engine.GetServices().Remote().Initialise(
        [&engine, kept = switches, self = Ref<RemoteSetting>(this)](const std::optional<std::string>& failure) {
            if (failure)
                engine.Log().Error("Cloud services could not be initialised: {}", *failure);
            else
                engine.Log().Info("Cloud services were initialised successfully.");

            RemoteSettings& remote = engine.GetServices().Remote();
            // Each component takes the answer to its own fetch, and only that one.
            const auto handler = std::make_shared<Event<const SettingsAnswer&>::Id>();
            *handler = remote.fetchCompleted.Add([&engine, kept, self, handler](const SettingsAnswer& answer) {
                engine.GetServices().Remote().fetchCompleted.Remove(*handler);
                ApplyRemoteConfig(engine, *kept, answer);
                if (self) {
                    self->Adon = kept->Adon;
                    self->vehicleads = kept->vehicleads;
                }
            });
            remote.Fetch({.expected = {{"adson", SettingType::Bool},
                                       {"vehicleads", SettingType::Bool},
                                       {"someKey", SettingType::Text}},
                          .online = engine.internetReachable});
        });
}
