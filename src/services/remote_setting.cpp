#include "services/remote_setting.h"

#include "platform/engine.h"

void RemoteSetting::OnCreate() {
    switches = std::make_shared<RemoteSwitches>();
    Publish();
    instance = switches;
    live = this;
}

Routine RemoteSetting::Fetch() {
    RemoteSettings& remote = GetEngine().GetServices().Remote();
    const auto started = std::make_shared<std::optional<std::optional<std::string>>>();
    remote.Initialise([started](std::optional<std::string> failure) { *started = std::move(failure); });
    while (!started->has_value()) co_await NextFrame();
    if (const std::optional<std::string>& failure = **started)
        Log().Error("Cloud services could not be initialised: {}", *failure);
    else
        Log().Info("Cloud services were initialised successfully.");

    remote.fetchCompleted.Add(*this, &RemoteSetting::ApplyRemoteConfig);
    remote.Fetch(
        {.expected = {{"adson", SettingType::Bool}, {"vehicleads", SettingType::Bool}, {"someKey", SettingType::Text}},
         .online = GetEngine().internetReachable});
}

void RemoteSetting::ApplyRemoteConfig(const SettingsAnswer& answer) {
    switch (answer.origin) {
        case SettingsOrigin::Remote: Log().Info("Using remote configuration values."); break;
        case SettingsOrigin::Cached: Log().Info("Using cached configuration values."); break;
        case SettingsOrigin::Default: Log().Info("Using default configuration values."); break;
    }
    const RemoteSettings& remote = GetEngine().GetServices().Remote();
    Adon = remote.GetBool("adson", false);
    vehicleads = remote.GetBool("vehicleads", false);
    Publish();
    Store().SetInt("RemoveAds", Adon ? 0 : 1);
    Log().Info("Fetched value for 'someKey': {}", remote.GetString("someKey", "defaultValue"));
}
