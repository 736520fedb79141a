#pragma once

#include <cstdlib>

#include "game/frame/saves/SaveData.h"

namespace game {

template <class T>
void TryToReadAs(const SaveValue& value) {
    try {
        value.As<T>();
    } catch (const WrongSavedType&) {
        // A refusal is a fine answer.
    }
}

/// Does to any bytes what the game does to a save. What was read must be writable, and read back the same.
inline void ExerciseSave(std::string_view bytes) {
    SaveContainers containers;
    try {
        containers = DeserializeSave(bytes);
    } catch (const engine::nrbf::FormatError&) {
        return;
    } catch (const WrongSavedType&) {
        return;
    }
    for (const auto& [name, saveData] : containers) {
        for (const PropertyData& property : saveData.Properties) {
            TryToReadAs<engine::DateTime>(property.Value);
            TryToReadAs<std::vector<int>>(property.Value);
            TryToReadAs<std::vector<std::string>>(property.Value);
            TryToReadAs<std::vector<SaveData>>(property.Value);
            TryToReadAs<engine::OrderedMap<std::string, int>>(property.Value);
        }
    }
    const std::string written = SerializeSave(containers);
    if (SerializeSave(DeserializeSave(written)) != written) {
        std::abort();
    }
}

} // namespace game
