#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/frame/saves/SaveCodec.h"

namespace game {

/// One saved value of any type, in the file's own form. What the game does not know passes through it unharmed.
class SaveValue {
public:
    /// Null.
    SaveValue() = default;

    template <class T>
    static SaveValue Of(const T& value) {
        auto graph = std::make_shared<engine::nrbf::Graph>();
        engine::nrbf::Value encoded = SaveCodec<T>::Encode(value, *graph);
        return {std::move(graph), std::move(encoded)};
    }

    /// Throws `WrongSavedType` when it is no `T`.
    template <class T>
    T As() const {
        SaveDecoder decoder(_graph);
        return SaveCodec<T>::Decode(_value, decoder);
    }

private:
    friend struct SaveCodec<SaveValue>;

    SaveValue(std::shared_ptr<const engine::nrbf::Graph> graph, engine::nrbf::Value value)
        : _graph(std::move(graph)), _value(std::move(value)) {}

    std::shared_ptr<const engine::nrbf::Graph> _graph;
    engine::nrbf::Value _value;
};

template <>
struct SaveCodec<SaveValue> {
    static const SavedType& Type();
    static engine::nrbf::Value Encode(const SaveValue& value, engine::nrbf::Graph& graph);
    static SaveValue Decode(const engine::nrbf::Value& value, SaveDecoder& decoder);
};

struct PropertyData {
    static constexpr std::string_view kSavedName = "_Client.Scripts.Saves.PropertyData";
    static constexpr auto SavedMembers() {
        return std::tuple(SavedMember{"Name", &PropertyData::Name}, SavedMember{"Value", &PropertyData::Value});
    }

    std::string Name;
    SaveValue Value;
};

/// The saved state of one saveable.
struct SaveData {
    static constexpr std::string_view kSavedName = "_Client.Scripts.Saves.SaveData";
    static constexpr auto SavedMembers() { return std::tuple(SavedMember{"Properties", &SaveData::Properties}); }

    /// The value of the first property of that name, or null.
    const SaveValue* Find(std::string_view name) const;

    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }

    /// The default of `T` when there is no such property. Throws `WrongSavedType` for one of another type.
    template <class T>
    T GetProperty(std::string_view name) const {
        const SaveValue* value = Find(name);
        return value != nullptr ? value->As<T>() : T{};
    }

    std::vector<PropertyData> Properties;
};

/// All that a save file holds, by saveable name.
using SaveContainers = engine::OrderedMap<std::string, SaveData>;

std::string SerializeSave(const SaveContainers& containers);

/// Throws `engine::nrbf::FormatError` or `WrongSavedType`, whatever the bytes.
SaveContainers DeserializeSave(std::string_view bytes);

} // namespace game
