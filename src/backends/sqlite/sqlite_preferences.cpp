/*
 * Loads the preferences from an SQLite file on the caller's thread and saves them on another.
 * `Read` comes first: it makes the folder, sets the log that the writer thread uses and decides,
 * through `keepOff`, whether saving is allowed at all. `Write` only leaves the newest values in
 * `waiting`, under `mutex`; the writer takes them and replaces the whole table in one transaction,
 * so a save that fails midway leaves the former one standing.
 */
#include "backends/sqlite/sqlite_preferences.h"

#include <sqlite3.h>

#include <condition_variable>
#include <optional>
#include <thread>
#include <utility>

#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace {

// Holds a plain result code, as SQLite returns unless extended codes are switched on. SQLITE_ERROR
// counts as damage because a missing table or column shows up as that; a locked file gives
// SQLITE_BUSY, which does not count.
struct SqliteError : std::runtime_error {
    explicit SqliteError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}

    /// As opposed to a file that is sound but out of reach.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

int Check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw SqliteError(code);
    return code;
}

/// One connection. Closing it rolls back a transaction that did not reach its end.
class Database {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    explicit Database(const fs::path& path) {
        sqlite3* opened = nullptr;
        const int code = sqlite3_open(path.c_str(), &opened);
        // A failed open can still hand out a connection that needs closing, so it is owned before
        // the check can throw.
        connection.reset(opened);
        Check(code);
        sqlite3_busy_timeout(opened, 1000);
    }

    void Run(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    bool HasRow(const char* sql) { return Check(sqlite3_step(Prepare(sql).get())) == SQLITE_ROW; }

private:
    // sqlite3_close refuses while a statement is still open, so a `Statement` must go before its
    // `Database`: declare it after.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

Preferences ReadAll(const fs::path& path) {
    Database database(path);
    if (!database.HasRow("SELECT 1 FROM sqlite_master")) return {};  // the very first save was cut short
    // A sound file gives the single row 'ok', which the filter drops, so any row left means
    // damage.
    if (database.HasRow("SELECT 1 FROM pragma_integrity_check WHERE integrity_check <> 'ok'"))
        throw SqliteError(SQLITE_CORRUPT);

    Preferences values;
    const auto rows = database.Prepare("SELECT key, value FROM preferences WHERE key IS NOT NULL");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        const int type = sqlite3_column_type(rows.get(), 1);
        if (type == SQLITE_FLOAT) values[key] = static_cast<float>(sqlite3_column_double(rows.get(), 1));
        // An integer too large for int, such as 3000000000, is left out and not cut short; so are
        // text and blobs.
        if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(rows.get(), 1)))
            values[key] = sqlite3_column_int(rows.get(), 1);
    }
    return values;
}

void WriteAll(const fs::path& path, const Preferences& values) {
    Database database(path);
    // `value` has no declared type, so SQLite keeps ints and floats apart: 1 comes back as an int
    // and 1.0 as a float.
    database.Run(
        "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "DELETE FROM preferences");
    const auto insert = database.Prepare("INSERT INTO preferences VALUES (?, ?)");
    for (const auto& [key, value] : values) {
        Check(sqlite3_bind_text(insert.get(), 1, key.c_str(), -1, SQLITE_STATIC));
        const int* whole = std::get_if<int>(&value);
        Check(whole ? sqlite3_bind_int(insert.get(), 2, *whole)
                    : sqlite3_bind_double(insert.get(), 2, std::get<float>(value)));
        Check(sqlite3_step(insert.get()));
        // Without the reset, the next bind would be refused.
        sqlite3_reset(insert.get());
    }
    database.Run("COMMIT");
}

class SqlitePreferences final : public PreferenceFile {
public:
    explicit SqlitePreferences(const fs::path& folder) : path(folder / "save.sqlite") {}

    Preferences Read(DebugLog& debugLog) override {
        log = &debugLog;
        std::error_code ignored;
        fs::create_directories(path.parent_path(), ignored);
        try {
            return fs::exists(path, ignored) ? ReadAll(path) : Preferences{};
        } catch (const SqliteError& error) {
            // Whatever could not be read must not be written over.
            keepOff = !(error.MeansDamage() && SetAside());
            if (keepOff) log->Error("Cannot read {} ({}); playing on without saving", path.string(), error.what());
            return {};
        }
    }

    // Values not yet picked up are replaced: of three quick saves, perhaps only the last reaches
    // the disk.
    void Write(Preferences values) override {
        if (keepOff) return;
        const std::lock_guard lock(mutex);
        waiting = std::move(values);
        wake.notify_one();
    }

private:
    bool SetAside() {
        std::error_code error;
        fs::path aside;
        for (int n = 1; aside.empty() || fs::exists(aside, error); ++n)
            aside = fmt::format("{}.damaged-{}", path.string(), n);
        fs::rename(path, aside, error);
        if (!error) log->Error("The save was damaged: it is kept as {}, and a new one begins", aside.string());
        return !error;
    }

    /// Writes the newest values whenever there are any, the last of them after being told to stop.
    void WriteInBackground(const std::stop_token& stop) {
        bool complained = false;
        std::unique_lock lock(mutex);
        // After a stop request this still returns true while values wait, so they are written
        // before the loop ends.
        while (wake.wait(lock, stop, [this] { return waiting.has_value(); })) {
            const Preferences values = *std::exchange(waiting, std::nullopt);
            // Unlocked while writing, so that `Write` does not wait for the disk.
            lock.unlock();
            try {
                WriteAll(path, values);
            } catch (const SqliteError& error) {
                if (!std::exchange(complained, true))
                    log->Error("Cannot save to {} ({}); playing on", path.string(), error.what());
            }
            lock.lock();
        }
    }

    const fs::path path;
    DebugLog* log = nullptr;
    bool keepOff = false;

    std::mutex mutex;
    std::condition_variable_any wake;
    std::optional<Preferences> waiting;
    // Must stay last: it starts once the fields it uses exist, and it is destroyed first, which
    // asks the thread to stop and joins it.
    std::jthread writer{[this](const std::stop_token& stop) { WriteInBackground(stop); }};
};

}  // namespace

std::unique_ptr<PreferenceFile> MakeSqlitePreferences(const fs::path& folder) {
    return std::make_unique<SqlitePreferences>(folder);
}
