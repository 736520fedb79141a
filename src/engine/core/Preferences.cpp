/*
 * Loads the entries once on construction and from then on treats memory as the truth, rewriting
 * the whole file after each change. Reading is all or nothing: one unusable entry discards the
 * rest.
 */
#include "engine/core/Preferences.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

template <class T>
bool Fits(const nlohmann::json& number) {
    // A double holds each int and float exactly, so the range is checked before any narrowing.
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code ignored;
    if (!std::filesystem::exists(_file, ignored)) {
        return;
    }
    try {
        Read();
    } catch (const std::exception& error) {
        // Reading fills the map as it goes, so a failure halfway leaves entries behind that must
        // be dropped.
        _entries.clear();
        Log().Error("The preferences in {} are damaged and were set aside: {}", _file.string(), error.what());
        RunGuarded("setting the preferences aside", [this] { SetFileAside(_file); });
    }
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // JSON has no notation for NaN or infinity. The library would write null, which Read rejects
    // along with the entire file.
    if (!std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("The preference '{}' cannot hold {}", key, value));
    }
    Set(key, value);
}

void PreferenceStore::DeleteAll() {
    _entries.clear();
    Write();
}

void PreferenceStore::Set(std::string_view key, Value value) {
    _entries.insert_or_assign(std::string(key), std::move(value));
    Write();
}

void PreferenceStore::Read() {
    const auto document = nlohmann::json::parse(ReadFile(_file));
    if (!document.is_object()) {
        throw std::runtime_error("they are not a JSON object");
    }
    for (const auto& [key, value] : document.items()) {
        // The JSON type decides the stored type: 1 comes back as an int and 1.0 as a float. An
        // integer such as 3000000000 fits no branch and ends in the throw.
        if (value.is_number_integer() && Fits<int>(value)) {
            _entries[key] = value.get<int>();
        } else if (value.is_number_float() && Fits<float>(value)) {
            _entries[key] = value.get<float>();
        } else if (value.is_string()) {
            _entries[key] = value.get<std::string>();
        } else {
            throw std::runtime_error(fmt::format("'{}' is neither a number nor a text", key));
        }
    }
}

void PreferenceStore::Write() {
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : _entries) {
        document[key] = std::visit([](const auto& plain) { return nlohmann::json(plain); }, value);
    }
    try {
        // Replacing malformed UTF-8 keeps dump from throwing a JSON error, which the handler below
        // does not catch.
        WriteFileAtomically(_file, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
        _writeFailures.Succeeded();
    } catch (const std::filesystem::filesystem_error& error) {
        _writeFailures.Failed(error);
    }
}

} // namespace engine
