/*
 * Writes analytics and attribution records to files, one JSON object to a line. Each backend
 * builds a record that begins with its time and gives it to its own LineFile, which queues lines
 * while it is shut and writes them when opened. Analytics opens and shuts the file as collection
 * is switched on and off; attribution opens it in Initialise and leaves it open. A mutex in
 * LineFile guards the queue, the open flag and the writing, so the check that runs as a worker's
 * job can't cut into a record being logged.
 */
#include "backends/json/json_lines.h"

#include <fmt/chrono.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/services/worker_thread.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

std::string Now() {
    // The cast limits the printed fraction to three digits, as fmt shows the full precision of the
    // time it is given. The time is UTC, hence the Z.
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return fmt::format("{:%FT%T}Z", now);
}

/// Starts a record with its time.
Json Record(std::string_view kind, std::string_view name) {
    // The ordered JSON type keeps keys as they were added, so the time stays in front.
    Json record;
    record["time"] = Now();
    record[std::string(kind)] = name;
    return record;
}

/// An append-only file of lines that never grows past its cap, holding records back until it is opened.
class LineFile {
public:
    LineFile(const JsonLinesOptions& options, std::string stem) : options(options), stem(std::move(stem)) {}

    void Open() {
        const std::lock_guard lock(mutex);
        std::error_code error;
        fs::create_directories(options.folder, error);
        open = true;
        // Oldest first, and under the lock, so a record added meanwhile lands behind those that
        // waited.
        for (const std::string& line : waiting) Write(line);
        waiting.clear();
    }

    void Close() {
        const std::lock_guard lock(mutex);
        // Later records aren't dropped but wait for the next Open, within the limit of the queue.
        open = false;
    }

    void Add(const Json& record) {
        // Dumped without indentation, a record has no line breaks, as those in strings are
        // escaped. Text that isn't valid UTF-8 gets replacement characters where the default would
        // throw.
        std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace);
        const std::lock_guard lock(mutex);
        if (open) return Write(line);
        waiting.push_back(std::move(line));
        // With a limit of 256, the 257th line pushes out the first.
        if (waiting.size() > options.maxWaiting) waiting.pop_front();
    }

    /// Whether lines can be written there.
    bool Writable() {
        const std::lock_guard lock(mutex);
        std::error_code error;
        fs::create_directories(options.folder, error);
        // Append mode creates a missing file but leaves the contents of an existing one alone.
        return static_cast<bool>(std::ofstream(Path(""), std::ios::app));
    }

    bool FolderMissing() const {
        std::error_code error;
        return !fs::is_directory(options.folder, error);
    }

private:
    fs::path Path(std::string_view generation) const {
        return options.folder / fmt::format("{}{}.jsonl", stem, generation);
    }

    // The caller must hold the mutex, because measuring, renaming and appending have to happen as
    // one step.
    void Write(const std::string& line) {
        // The extra byte is the line break. A line too long even for an empty file is left out,
        // which keeps the cap.
        if (line.size() + 1 > options.maxBytes) return;
        std::error_code error;
        const fs::path path = Path("");
        const auto size = fs::file_size(path, error);
        // With a cap of 1048576, a file of 1048500 bytes can't take a line of 80, so it is
        // renamed, replacing the previous ".1" file. The size can't be read while no file exists,
        // and then there is nothing to rename.
        if (!error && size + line.size() + 1 > options.maxBytes) fs::rename(path, Path(".1"), error);
        // Binary mode keeps the line break at one byte on Windows too, as the sum above assumes.
        std::ofstream(path, std::ios::app | std::ios::binary) << line << '\n';
    }

    const JsonLinesOptions options;
    const std::string stem;
    std::mutex mutex;
    std::deque<std::string> waiting;
    bool open = false;
};

class JsonLinesAnalytics final : public AnalyticsBackend {
public:
    explicit JsonLinesAnalytics(const JsonLinesOptions& options) : file(options, "analytics") {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override {
        // The continuation is called from inside the worker's job, so it must be fit to run there.
        worker.Start([this, continuation = std::move(continuation)] {
            const bool writable = file.Writable();
            // Writable has already tried to create the folder, so Missing means that this failed.
            // NoPermission means that the folder is there but the file can't be opened.
            continuation(writable               ? DependencyStatus::Available
                         : file.FolderMissing() ? DependencyStatus::Missing
                                                : DependencyStatus::NoPermission);
        });
    }

    void SetCollectionEnabled(bool on) override { on ? file.Open() : file.Close(); }

    void OpenDefaultApp() override {}

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        Json record = Record("event", name);
        if (!parameters.empty()) {
            // The key appears only when there are parameters. Each value keeps its own type, so a
            // number isn't quoted, and of two parameters with the same name the later one wins.
            Json& values = record["parameters"];
            values = Json::object();
            for (const AnalyticsParameter& parameter : parameters)
                std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
        }
        file.Add(record);
    }

private:
    LineFile file;
    WorkerThread worker;  // last, so that its jobs finish before the file goes
};

Json Properties(const Attributes& attributes) {
    // Starting from an object makes empty attributes come out as {} and not as null.
    Json properties = Json::object();
    for (const auto& [key, value] : attributes) properties[key] = value;
    return properties;
}

class JsonLinesAttribution final : public AttributionBackend {
public:
    explicit JsonLinesAttribution(const JsonLinesOptions& options) : file(options, "attribution") {}

    void PreInitialise(const std::string&) override {}

    void Initialise(const std::string&, const AttributionConfig& config) override {
        Json record = Record("record", "start");
        record["debug_mode"] = config.debugMode;
        record["logging"] = config.logging;
        record["gdpr_area"] = config.gdprArea;
        // Added before the file opens, so it queues behind whatever was tracked earlier and the
        // file keeps the order of events.
        file.Add(record);
        file.Open();
    }

    void SetGdprArea(bool inArea) override {
        Json record = Record("record", "gdpr_area");
        record["gdpr_area"] = inArea;
        file.Add(record);
    }

    void TrackAdClick(const AdClickRecord& click) override {
        Json record = Record("record", "ad_click");
        record["ad_platform"] = click.ad_platform;
        record["ad_type"] = click.ad_type;
        record["ad_id"] = click.ad_id;
        record["mediation_platform"] = click.mediation_platform;
        record["customProperties"] = Properties(click.customProperties);
        record["checkId"] = click.checkId;
        file.Add(record);
    }

    void TrackAdImpression(const AdImpressionRecord& impression) override {
        Json record = Record("record", "ad_impression");
        record["ad_platform"] = impression.ad_platform;
        record["mediation_platform"] = impression.mediation_platform;
        record["ad_appid"] = impression.ad_appid;
        record["ad_id"] = impression.ad_id;
        record["ad_type"] = impression.ad_type;
        record["ad_ecpm"] = impression.ad_ecpm;
        record["currency_type"] = impression.currency_type;
        record["is_rendered"] = impression.is_rendered;
        record["customProperties"] = Properties(impression.customProperties);
        record["checkId"] = impression.checkId;
        file.Add(record);
    }

    void TrackCustomEvent(const std::string& name, const Attributes& attributes) override {
        Json record = Record("record", "custom");
        record["name"] = name;
        record["attributes"] = Properties(attributes);
        file.Add(record);
    }

private:
    LineFile file;
};

}  // namespace

// The options are copied into the backend, so the caller's need not outlive this call.
std::unique_ptr<AnalyticsBackend> MakeJsonLinesAnalytics(const JsonLinesOptions& options) {
    return std::make_unique<JsonLinesAnalytics>(options);
}

std::unique_ptr<AttributionBackend> MakeJsonLinesAttribution(const JsonLinesOptions& options) {
    return std::make_unique<JsonLinesAttribution>(options);
}
