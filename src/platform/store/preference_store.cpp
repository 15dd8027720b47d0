/*
 * Keeps the preferences in a map that answers every read, and hands the whole map to the file on a
 * save. Setting and deleting only mark the map as changed; `Tick` turns that mark into a write
 * once it has waited long enough, and the destructor saves what is left.
 */
#include "platform/store/preference_store.h"

#include "platform/core/maths.h"

namespace {

constexpr float longestUnsaved = 2;  // seconds

template <class T>
T Read(const Preferences& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value && std::isfinite(*value) ? *value : fallback;
}

}  // namespace

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceFile> file, DebugLog& log) : file(std::move(file)) {
    if (this->file) values = this->file->Read(log);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const { return Read(values, key, fallback); }
float PreferenceStore::GetFloat(std::string_view key, float fallback) const { return Read(values, key, fallback); }

void PreferenceStore::Set(std::string_view key, Preferences::mapped_type value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key), value);
    // `try_emplace` leaves an existing entry alone, so the old value is still there to compare.
    // Storing an equal value again causes no write.
    changed |= isNew || entry->second != value;
    entry->second = value;
}

int PreferenceStore::AddInt(std::string_view key, long long amount) {
    const int sum = SaturatingAdd(GetInt(key), amount);
    SetInt(key, sum);
    return sum;
}

void PreferenceStore::Delete(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void PreferenceStore::Save() {
    if (changed && file) file->Write(values);
    changed = false;
    unsavedFor = 0;
}

void PreferenceStore::Tick(float realSeconds) {
    // Further changes do not restart the clock, so steady changes are still saved about every two
    // seconds.
    if (changed && (unsavedFor += realSeconds) >= longestUnsaved) Save();
}
