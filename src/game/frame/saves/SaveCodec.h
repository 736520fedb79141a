#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "game/frame/saves/SavedTypes.h"

// How each type of saved value stands in the file: in the form that the standard classes of MS-NRBF have.

namespace game {

/// A specialisation has
///
///     static const SavedType& Type();
///     static engine::nrbf::Value Encode(const T& value, engine::nrbf::Graph& graph);
///     static T Decode(const engine::nrbf::Value& value, SaveDecoder& decoder);   // throws WrongSavedType
template <class T>
struct SaveCodec;

template <class T>
concept SavedPrimitive =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, engine::DateTime>;

template <SavedPrimitive T>
struct SaveCodec<T> {
    static const SavedType& Type();
    static engine::nrbf::Value Encode(const T& value, engine::nrbf::Graph& graph);
    static T Decode(const engine::nrbf::Value& value, SaveDecoder& decoder);
};

/// A text that may be null.
template <>
struct SaveCodec<std::optional<std::string>> {
    static const SavedType& Type();
    static engine::nrbf::Value Encode(const std::optional<std::string>& value, engine::nrbf::Graph& graph);
    static std::optional<std::string> Decode(const engine::nrbf::Value& value, SaveDecoder& decoder);
};

/// Null reads as the empty text.
template <>
struct SaveCodec<std::string> : SaveCodec<std::optional<std::string>> {
    static std::string Decode(const engine::nrbf::Value& value, SaveDecoder& decoder) {
        return SaveCodec<std::optional<std::string>>::Decode(value, decoder).value_or("");
    }
};

/// An enum says what the file calls it through a function `std::string_view SavedName(Enum)` beside it. A value
/// without an enumerator is kept as it is.
template <class T>
    requires std::is_enum_v<T>
struct SaveCodec<T> {
    static const SavedType& Type() {
        static const SavedType type =
            SavedType::GameClass(SavedName(T{}), {{"value__", SaveCodec<int>::Type().declared}});
        return type;
    }

    static engine::nrbf::Value Encode(const T& value, engine::nrbf::Graph& graph) {
        return Type().NewValueObject({SaveCodec<int>::Encode(static_cast<int>(value), graph)}, graph);
    }

    static T Decode(const engine::nrbf::Value& value, SaveDecoder& decoder) {
        return static_cast<T>(SaveCodec<int>::Decode(MemberOf(decoder.Open(value, Type()), "value__"), decoder));
    }
};

template <class Record, class Value>
struct SavedMember {
    using Codec = SaveCodec<Value>;

    std::string_view name;
    Value Record::* member;
};

template <class Record, class Value>
SavedMember(const char*, Value Record::*) -> SavedMember<Record, Value>;

/// A record has its name in the file as `kSavedName`, and `SavedMembers()`, a tuple of `SavedMember`s.
template <class T>
    requires requires { T::SavedMembers(); }
struct SaveCodec<T> {
    static const SavedType& Type() {
        static const SavedType type = ForMembers([]<class... Members>(const Members&... members) {
            return SavedType::GameClass(T::kSavedName,
                                        {{std::string(members.name), Members::Codec::Type().declared}...});
        });
        return type;
    }

    static engine::nrbf::Value Encode(const T& value, engine::nrbf::Graph& graph) {
        return ForMembers([&]<class... Members>(const Members&... members) {
            return Type().NewObject({Members::Codec::Encode(value.*members.member, graph)...}, graph);
        });
    }

    static T Decode(const engine::nrbf::Value& value, SaveDecoder& decoder) {
        const engine::nrbf::Instance& instance = decoder.Open(value, Type());
        T record;
        ForMembers([&]<class... Members>(const Members&... members) {
            ((record.*members.member = Members::Codec::Decode(MemberOf(instance, members.name), decoder)), ...);
        });
        return record;
    }

private:
    template <class Visit>
    static auto ForMembers(Visit visit) {
        return std::apply(visit, T::SavedMembers());
    }
};

/// A vector that the file holds as a bare array rather than as a list.
template <class T>
struct SavedArray : std::vector<T> {};

/// Null reads as an empty one.
template <class T>
struct SaveCodec<SavedArray<T>> {
    static const SavedType& Type() {
        static const SavedType type = SavedType::Array(SaveCodec<T>::Type());
        return type;
    }

    static engine::nrbf::Value Encode(const std::vector<T>& array, engine::nrbf::Graph& graph) {
        std::vector<engine::nrbf::Value> items;
        items.reserve(array.size());
        for (const T& item : array) {
            items.push_back(SaveCodec<T>::Encode(item, graph));
        }
        return SaveCodec<T>::Type().NewArray(std::move(items), graph);
    }

    /// The first `count` elements, or all.
    static SavedArray<T> Decode(const engine::nrbf::Value& value, SaveDecoder& decoder, std::optional<int> count = {}) {
        SavedArray<T> array;
        if (count || !IsNull(value)) {
            for (const engine::nrbf::Value* item : decoder.Elements(value, count)) {
                array.push_back(SaveCodec<T>::Decode(*item, decoder));
            }
        }
        return array;
    }
};

/// A list. Null reads as an empty one.
template <class T>
struct SaveCodec<std::vector<T>> {
    static const SavedType& Type() {
        static const SavedType type = SavedType::List(SaveCodec<T>::Type());
        return type;
    }

    static engine::nrbf::Value Encode(const std::vector<T>& list, engine::nrbf::Graph& graph) {
        const auto size = SaveCodec<int>::Encode(static_cast<int>(list.size()), graph);
        const auto version = SaveCodec<int>::Encode(0, graph);
        return Type().NewObject({SaveCodec<SavedArray<T>>::Encode(list, graph), size, version}, graph);
    }

    static std::vector<T> Decode(const engine::nrbf::Value& value, SaveDecoder& decoder) {
        if (IsNull(value)) {
            return {};
        }
        const engine::nrbf::Instance& instance = decoder.Open(value, Type());
        const int size = SaveCodec<int>::Decode(MemberOf(instance, "_size"), decoder);
        return SaveCodec<SavedArray<T>>::Decode(MemberOf(instance, "_items"), decoder, size);
    }
};

/// A dictionary. Null reads as an empty one.
template <class Key, class Value>
struct SaveCodec<engine::OrderedMap<Key, Value>> {
    using Map = engine::OrderedMap<Key, Value>;

    static const SavedType& Type() { return Types().dictionary; }

    static engine::nrbf::Value Encode(const Map& map, engine::nrbf::Graph& graph) {
        std::vector<engine::nrbf::Value> pairs;
        pairs.reserve(map.size());
        for (const auto& [key, value] : map) {
            pairs.push_back(Types().pair.NewValueObject(
                {SaveCodec<Key>::Encode(key, graph), SaveCodec<Value>::Encode(value, graph)}, graph));
        }
        const auto version = SaveCodec<int>::Encode(0, graph);
        // Other readers take a hash size of 0 to mean that there are no entries.
        const auto hashSize = SaveCodec<int>::Encode(static_cast<int>(map.size()), graph);
        return Type().NewObject(
            {version, Types().comparer.NewObject({}, graph), hashSize, Types().pair.NewArray(std::move(pairs), graph)},
            graph);
    }

    static Map Decode(const engine::nrbf::Value& value, SaveDecoder& decoder) {
        Map map;
        const engine::nrbf::Value* pairs = IsNull(value) ? nullptr : decoder.Open(value, Type()).Find("KeyValuePairs");
        if (pairs == nullptr) {
            return map;
        }
        for (const engine::nrbf::Value* element : decoder.Elements(*pairs)) {
            const engine::nrbf::Instance& pair = decoder.Open(*element, Types().pair);
            Key key = SaveCodec<Key>::Decode(MemberOf(pair, "key"), decoder);
            if (!map.TryAdd(std::move(key), SaveCodec<Value>::Decode(MemberOf(pair, "value"), decoder))) {
                throw WrongSavedType("a dictionary has a key twice");
            }
        }
        return map;
    }

private:
    static const DictionaryTypes& Types() {
        static const DictionaryTypes types(SaveCodec<Key>::Type(), SaveCodec<Value>::Type(), std::is_enum_v<Key>);
        return types;
    }
};

} // namespace game
