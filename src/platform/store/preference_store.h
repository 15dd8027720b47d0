#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

class DebugLog;

using Preferences = std::map<std::string, std::variant<int, float>, std::less<>>;

/// Where the preferences are kept between runs.
class PreferenceFile {
public:
    /// Finishes the last write.
    virtual ~PreferenceFile() = default;

    /// Called once, first. This and later trouble goes to `log`.
    virtual Preferences Read(DebugLog& log) = 0;
    /// Replaces everything in one transaction, without making the caller wait.
    virtual void Write(Preferences values) = 0;
};

/// Saved progress and settings: integers and floats by key. Reads come from memory.
class PreferenceStore {
public:
    /// Without a file nothing outlasts the run.
    PreferenceStore(std::unique_ptr<PreferenceFile> file, DebugLog& log);
    ~PreferenceStore() { Save(); }

    // A value of the other type, or one that is not finite, reads as the default.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool Has(std::string_view key) const { return values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    /// Adds to a stored integer, stopping at the ends of its range, and returns the sum.
    int AddInt(std::string_view key, long long amount);
    void Delete(std::string_view key);

    void Save();
    /// Saves a change that has waited a couple of seconds.
    void Tick(float realSeconds);

private:
    void Set(std::string_view key, Preferences::mapped_type value);

    std::unique_ptr<PreferenceFile> file;
    Preferences values;
    bool changed = false;
    float unsavedFor = 0;  // seconds
};
