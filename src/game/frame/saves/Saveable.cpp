/*
 * Walks the properties that an object lists and runs the callbacks stored in each: one reads the
 * member into a SaveValue, one sets it, one only tries the type. Properties are matched to saved
 * values by name, so their order in the file does not matter when loading.
 */
#include "game/frame/saves/Saveable.h"

#include <fmt/format.h>

namespace game {

SaveData SaveExtension::GetSaveData(SaveableState& saveable) {
    SaveData saveData;
    for (const Saveable& property : saveable.SaveableProperties()) {
        saveData.Properties.push_back({std::string(property.Name()), property._get()});
    }
    return saveData;
}

void SaveExtension::SetFromSaveData(SaveableState& saveable, const SaveData* saveData) {
    for (const Saveable& property : saveable.SaveableProperties()) {
        if (const SaveValue* value = saveData != nullptr ? saveData->Find(property.Name()) : nullptr) {
            property._set(*value);
        } else if (property._isInitializable) {
            saveable.FillInitializableProperty(property);
        }
        // Runs whether the value was loaded, filled in or left alone.
        if (property._isValidatable) {
            saveable.ValidateProperty(property);
        }
    }
}

void SaveExtension::CheckSaveData(SaveableState& saveable, const SaveData& saveData) {
    for (const Saveable& property : saveable.SaveableProperties()) {
        try {
            if (const SaveValue* value = saveData.Find(property.Name())) {
                property._check(*value);
            }
        } catch (const WrongSavedType& error) {
            // Puts the property's name in front, since the inner message tells only of types.
            throw WrongSavedType(fmt::format("{}: {}", property.Name(), error.what()));
        }
    }
}

} // namespace game
