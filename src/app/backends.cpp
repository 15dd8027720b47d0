/*
 * Picks the concrete library behind each platform interface and gathers them into one Backends
 * value. The options decide which parts are filled: the console log, the preference file and the
 * sound keep their default state when not asked for. MakeServices does the same for the outside
 * services.
 */
#include "app/backends.h"

#include "backends/bullet/bullet_physics.h"
#include "backends/curl/curl_web.h"
#include "backends/freetype/freetype_typeface.h"
#include "backends/house/house_ads.h"
#include "backends/json/json_lines.h"
#include "backends/json/json_remote_settings.h"
#include "backends/log/console_log.h"
#include "backends/openal/openal_audio.h"
#include "backends/recast/recast_navigation.h"
#include "backends/sqlite/sqlite_preferences.h"

namespace {

ServiceBackends MakeServices(const BackendOptions& options) {
    ServiceBackends services{.settings = options.services, .ads = MakeHouseAds(), .web = MakeCurlWeb()};
    const std::filesystem::path& folder = options.dataFolder;
    JsonRemoteSettingsOptions remote{.address = options.services.remoteSettingsAddress};
    // Without a data folder the remote settings get no cache file, and analytics and attribution
    // are left unset.
    if (!folder.empty()) {
        remote.cacheFile = folder / "remote_settings.json";
        services.analytics = MakeJsonLinesAnalytics({.folder = folder / "analytics"});
        services.attribution = MakeJsonLinesAttribution({.folder = folder / "analytics"});
    }
    // The web service has to be made before this, because the remote settings are handed it here.
    services.remoteSettings = MakeJsonRemoteSettings(std::move(remote), services.web);
    return services;
}

}  // namespace

Backends MakeBackends(const BackendOptions& options) {
    Backends backends;
    if (options.logToConsole) backends.logSink = MakeConsoleLog();
    if (!options.dataFolder.empty()) backends.preferenceFile = MakeSqlitePreferences(options.dataFolder);
    backends.typeface = MakeTypeface();
    backends.physics = MakeBulletPhysics();
    backends.navigation = MakeRecastNavigation();
    if (options.sound) backends.audio = MakeOpenAlAudio();
    backends.services = MakeServices(options);
    return backends;
}
