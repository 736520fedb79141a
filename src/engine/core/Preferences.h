#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Ambient.h"
#include "engine/core/Files.h"

namespace engine {

/// Small values that outlast a run, kept in one JSON file.
///
/// Every change is written at once and atomically; a write that fails is logged (once for failures in a row), and the
/// value holds for this run.
/// An entry that is absent or of another type reads as the fallback. A damaged file is set aside and read as empty.
class PreferenceStore {
public:
    explicit PreferenceStore(std::filesystem::path file);

    bool HasKey(std::string_view key) const { return _entries.contains(key); }

    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0.0f) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const { return Get(key, fallback); }

    void SetInt(std::string_view key, int value) { Set(key, value); }

    /// Throws `std::invalid_argument` for a value that is not finite.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    void DeleteAll();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, const T& fallback) const {
        const auto found = _entries.find(key);
        const T* value = found != _entries.end() ? std::get_if<T>(&found->second) : nullptr;
        return value != nullptr ? *value : fallback;
    }

    void Set(std::string_view key, Value value);
    void Read();
    void Write();

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _entries;
    WriteFailureLog _writeFailures{"The preferences could not be written", "The preferences are written again"};
};

inline PreferenceStore& Preferences() {
    return Ambient<PreferenceStore>::Current();
}

} // namespace engine
