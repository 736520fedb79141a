#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/frame/saves/SaveData.h"

namespace game {

/// One persisted member of a live object: `Saveable("CurrentLevelNo", _currentLevelNo).Initializable()`.
class Saveable {
public:
    template <class T>
    Saveable(std::string_view name, T& member)
        : Saveable(name, member, [&member](T value) { member = std::move(value); }) {}

    /// For a member that must be loaded through its setter.
    template <class T, std::invocable<T> Setter>
    Saveable(std::string_view name, T& member, Setter set)
        : Saveable(Computed<T>(name, [&member]() -> const T& { return member; }, set)) {}

    /// For a `T` that is put together for each save, and taken apart at each load.
    template <class T, class Getter, class Setter>
    static Saveable Computed(std::string_view name, Getter get, Setter set) {
        Saveable property;
        property._name = name;
        property._get = [get] { return SaveValue::Of<T>(get()); };
        property._set = [set](const SaveValue& value) { set(value.As<T>()); };
        property._check = [](const SaveValue& value) { value.As<T>(); };
        return property;
    }

    /// The owner fills it in when the save lacks it.
    Saveable& Initializable() {
        _isInitializable = true;
        return *this;
    }

    /// The owner repairs it after every load.
    Saveable& Validatable() {
        _isValidatable = true;
        return *this;
    }

    std::string_view Name() const { return _name; }

private:
    friend class SaveExtension;

    Saveable() = default;

    std::string_view _name;
    std::function<SaveValue()> _get;
    std::function<void(const SaveValue&)> _set;
    void (*_check)(const SaveValue&) = nullptr;
    bool _isInitializable = false;
    bool _isValidatable = false;
};

/// An object with persisted members. One that has an entry of its own in the save file is an `ISaveable`.
class SaveableState {
public:
    virtual ~SaveableState() = default;

    /// In the order in which they are saved and loaded.
    virtual std::vector<Saveable> SaveableProperties() = 0;

    virtual void FillInitializableProperty(const Saveable& /*property*/) {}
    virtual void ValidateProperty(const Saveable& /*property*/) {}
};

/// Moves an object's persisted members to and from a `SaveData`.
class SaveExtension {
public:
    static SaveData GetSaveData(SaveableState& saveable);

    /// `saveData` is null when the save has no entry. A member that it lacks and that is not initializable is left
    /// alone.
    static void SetFromSaveData(SaveableState& saveable, const SaveData* saveData);

    /// Throws the `WrongSavedType` that `SetFromSaveData` would, without changing anything.
    static void CheckSaveData(SaveableState& saveable, const SaveData& saveData);
};

} // namespace game
