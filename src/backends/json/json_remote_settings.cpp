/*
 * Fetches settings as a JSON object from a web or file address and hands back typed values, with a
 * kept copy on disk to fall back on. A response goes through Answer, which checks the status and
 * the content before the body is written to the cache. Failures go to Fallback, which reads the
 * cache and checks it by the same rules. The source and its pending callbacks share one Judge,
 * whose mutex keeps reads and writes of the cache file apart.
 */
#include "backends/json/json_remote_settings.h"

#include <fmt/format.h>

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/service_settings.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

std::string_view NameOf(SettingType type) {
    switch (type) {
        case SettingType::Bool: return "a boolean";
        case SettingType::Number: return "a number";
        case SettingType::Text: return "a text";
    }
    return "";
}

std::optional<SettingType> TypeOf(const SettingValue& value) {
    // The variant's index picks the entry, so this order has to match the alternatives of
    // SettingValue.
    static constexpr SettingType types[] = {SettingType::Bool, SettingType::Number, SettingType::Text};
    return types[value.index()];
}

/// The values of a JSON object, or why it will not do.
struct Reading {
    SettingValues values;
    // Empty when the values can be used.
    std::string problem;
};

Reading Read(std::string_view text, const SettingsRequest& request) {
    // With exceptions turned off, bad text comes back as a discarded value instead of throwing.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return {.problem = "the answer is not JSON"};
    if (!json.is_object()) return {.problem = "the answer is not a JSON object"};
    Reading reading;
    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean())
            reading.values[key] = value.get<bool>();
        else if (value.is_number())
            reading.values[key] = value.get<double>();
        else if (value.is_string())
            reading.values[key] = value.get<std::string>();
    }
    for (const auto& [key, type] : request.expected) {
        // A missing key is fine, but one present with the wrong type spoils the whole answer. With
        // "speed" expected as a number, {} passes, while {"speed": null} and {"speed": "fast"}
        // both fail.
        if (!json.contains(key)) continue;
        const auto found = reading.values.find(key);
        if (found == reading.values.end() || TypeOf(found->second) != type)
            return {.problem = fmt::format("\"{}\" in the answer is not {}", key, NameOf(type))};
    }
    return reading;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// What a fetch under way needs, which may outlive the source.
class Judge {
public:
    explicit Judge(JsonRemoteSettingsOptions options) : options(std::move(options)) {}

    const JsonRemoteSettingsOptions options;

    SettingsAnswer Answer(const SettingsRequest& request, WebResponse response) {
        if (response.networkError) return Fallback(request, fmt::format("no answer came: {}", response.error));
        if (!response.Succeeded())
            return Fallback(request, fmt::format("the answer came with status {}", response.status));
        Reading reading = Read(response.body, request);
        if (!reading.problem.empty()) return Fallback(request, reading.problem);
        // Only a body that passed Read replaces the kept copy, and it is written before the body
        // is moved into the answer.
        Keep(response.body);
        return {.origin = SettingsOrigin::Remote,
                .values = std::move(reading.values),
                .status = response.status,
                .body = std::move(response.body),
                .headers = std::move(response.headers)};
    }

    // The problem stays in the answer even when the cache supplies the values, so the caller can
    // see both.
    SettingsAnswer Fallback(const SettingsRequest& request, std::string problem) {
        SettingsAnswer answer{.problem = std::move(problem)};
        if (options.cacheFile.empty()) return answer;
        const std::lock_guard lock(cacheMutex);
        if (const auto kept = ReadFile(options.cacheFile)) {
            // The kept text is checked again, because this request may expect other types than the
            // one that stored it.
            Reading reading = Read(*kept, request);
            if (reading.problem.empty()) {
                answer.origin = SettingsOrigin::Cached;
                answer.values = std::move(reading.values);
            }
        }
        return answer;
    }

private:
    /// Replaces the kept copy whole or not at all.
    void Keep(const std::string& body) {
        if (options.cacheFile.empty()) return;
        const std::lock_guard lock(cacheMutex);
        std::error_code error;
        fs::create_directories(options.cacheFile.parent_path(), error);
        // The draft lies beside the target, such as settings.json.new for settings.json, so the
        // rename stays within one folder.
        const fs::path draft = fs::path(options.cacheFile).concat(".new");
        {
            // The stream closes at the end of this block, before the rename. A failed write
            // returns early and leaves the old copy in place.
            std::ofstream file(draft, std::ios::binary | std::ios::trunc);
            if (!(file << body) || !file.flush()) return;
        }
        fs::rename(draft, options.cacheFile, error);
    }

    std::mutex cacheMutex;
};

class JsonRemoteSettings final : public RemoteSettingsSource {
public:
    JsonRemoteSettings(JsonRemoteSettingsOptions options, std::shared_ptr<WebClient> web)
        : judge(std::make_shared<Judge>(std::move(options))), web(std::move(web)) {}

    // Checks only the form of the address and fetches nothing; done runs before this returns.
    void Initialise(std::function<void(std::optional<std::string>)> done) override {
        const std::string& address = judge->options.address;
        if (!address.empty() && !IsWebPage(address) && !address.starts_with("file://"))
            done(fmt::format("\"{}\" is not an http, https or file address", address));
        else
            done(std::nullopt);
    }

    void Fetch(const SettingsRequest& request, std::function<void(SettingsAnswer)> done) override {
        const JsonRemoteSettingsOptions& options = judge->options;
        // The problem stays empty here, though a kept copy can still supply the values.
        if (options.address.empty() || !web) return done(judge->Fallback(request, ""));
        if (!request.online) return done(judge->Fallback(request, "the device is offline"));
        WebRequest get{
            .address = options.address, .timeout = options.timeout, .maxBytes = options.maxBytes, .allowFiles = true};
        // The callback holds the Judge and its own copy of the request, so it still works once the
        // source is gone.
        web->Get(std::move(get), [judge = judge, request, done = std::move(done)](WebResponse response) {
            done(judge->Answer(request, std::move(response)));
        });
    }

private:
    std::shared_ptr<Judge> judge;
    std::shared_ptr<WebClient> web;
};

}  // namespace

std::unique_ptr<RemoteSettingsSource> MakeJsonRemoteSettings(JsonRemoteSettingsOptions options,
                                                             std::shared_ptr<WebClient> web) {
    return std::make_unique<JsonRemoteSettings>(std::move(options), std::move(web));
}
