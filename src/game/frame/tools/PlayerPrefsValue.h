/*
 * Mirrors one stored preference in memory. The constructor reads the entry or takes the default,
 * later reads come from the member, and SetValue writes through to the store when the value
 * differs.
 */
#pragma once

#include <string>

#include "engine/core/Preferences.h"

namespace game {

/// One entry of the preference store: read once, and written whenever it changes.
template <class T>
class PlayerPrefsValue {
public:
    PlayerPrefsValue(std::string key, const T& defaultValue) : Key(std::move(key)), RealtimeValue(Read(defaultValue)) {}

    const T& Value() const { return RealtimeValue; }

    void SetValue(T value) {
        // Setting an equal value writes nothing. So a default that was never changed is not stored
        // by this class.
        if (value != RealtimeValue) {
            RealtimeValue = std::move(value);
            SaveToStorage(RealtimeValue);
        }
    }

    // Must stay declared above RealtimeValue: members are initialised in this order, and Read
    // already uses the key.
    const std::string Key;
    T RealtimeValue;

private:
    T Read(const T& defaultValue) const {
        if constexpr (std::same_as<T, bool>) {
            // A bool is kept as an int, and a stored number other than 1 reads as false.
            return engine::Preferences().GetInt(Key, defaultValue ? 1 : 0) == 1;
        } else if constexpr (std::same_as<T, int>) {
            return engine::Preferences().GetInt(Key, defaultValue);
        } else if constexpr (std::same_as<T, float>) {
            return engine::Preferences().GetFloat(Key, defaultValue);
        } else {
            return engine::Preferences().GetString(Key, defaultValue);
        }
    }

    void SaveToStorage(const T& value) const {
        // Covers both int and bool; true is written as 1, which is what Read compares with.
        if constexpr (std::integral<T>) {
            engine::Preferences().SetInt(Key, static_cast<int>(value));
        } else if constexpr (std::same_as<T, float>) {
            engine::Preferences().SetFloat(Key, value);
        } else {
            engine::Preferences().SetString(Key, value);
        }
    }
};

using PlayerPrefsBool = PlayerPrefsValue<bool>;
using PlayerPrefsFloat = PlayerPrefsValue<float>;
using PlayerPrefsInt = PlayerPrefsValue<int>;
using PlayerPrefsString = PlayerPrefsValue<std::string>;

} // namespace game
