#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Named.h"
#include "engine/assets/ObjectPath.h"
#include "engine/assets/Operation.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/EnumNames.h"

// How each type of field is written in a data file. docs/data-files.md has an example of each.

namespace engine {

/// Reads a field of type `T`. A specialisation has
///
///     static void Read(T& value, const DataNode& node, const ReadContext& context);
///
/// and may have `kIsReference`, if a field of the type must be set unless it is declared optional, and
///
///     static void Copy(const T& from, T& to, const CopyMap& map);
///
/// if assignment does not make a proper copy.
template <class T>
struct Codec;

template <class T>
T ReadValue(const DataNode& node, const ReadContext& context) {
    T value{};
    Codec<T>::Read(value, node, context);
    return value;
}

template <class T>
void CopyValue(const T& from, T& to, const CopyMap& map) {
    if constexpr (requires { &Codec<T>::Copy; }) {
        Codec<T>::Copy(from, to, map);
    } else {
        to = from;
    }
}

template <class T>
concept ReferenceField = requires { Codec<T>::kIsReference; };

namespace detail {

void ReadPlain(bool& value, const DataNode& node, const ReadContext& context);
void ReadPlain(int& value, const DataNode& node, const ReadContext& context);
void ReadPlain(float& value, const DataNode& node, const ReadContext& context);
void ReadPlain(std::string& value, const DataNode& node, const ReadContext& context);
void ReadPlain(Vec2& value, const DataNode& node, const ReadContext& context);
void ReadPlain(Vec3& value, const DataNode& node, const ReadContext& context);
void ReadPlain(Vec4& value, const DataNode& node, const ReadContext& context);
void ReadPlain(Vec2Int& value, const DataNode& node, const ReadContext& context);
void ReadPlain(Quat& value, const DataNode& node, const ReadContext& context);
void ReadPlain(Color& value, const DataNode& node, const ReadContext& context);
void ReadPlain(Curve& value, const DataNode& node, const ReadContext& context);
void ReadPlain(Layer& value, const DataNode& node, const ReadContext& context);
void ReadPlain(LayerMask& value, const DataNode& node, const ReadContext& context);

template <class T>
concept PlainField =
    requires(T& value, const DataNode& node, const ReadContext& context) { detail::ReadPlain(value, node, context); };

/// The index of the name that `node` holds.
std::size_t ReadChoice(const DataNode& node, const ReadContext& context, std::span<const std::string_view> names);

/// Splits "Class" or "{Class: fields}" into a node whose key is the class and whose content is the fields.
DataNode SplitKind(const DataNode& node, const ReadContext& context);

/// Calls `load` with the path that `node` holds, and blames `node` if there is no fitting asset at that path.
void LoadNamedAsset(const DataNode& node, const ReadContext& context,
                    const std::function<void(const std::string&)>& load);

} // namespace detail

template <detail::PlainField T>
struct Codec<T> {
    static void Read(T& value, const DataNode& node, const ReadContext& context) {
        detail::ReadPlain(value, node, context);
    }
};

/// A value left as it was written, for its owner to make sense of later.
template <>
struct Codec<DataNode> {
    static void Read(DataNode& value, const DataNode& node, const ReadContext& /*context*/) { value = node; }
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const DataNode& node, const ReadContext& context) {
        constexpr auto kEntries = EnumEntries<T>();
        std::string_view names[kEntries.size()];
        for (std::size_t i = 0; i < kEntries.size(); ++i) {
            names[i] = kEntries[i].name;
        }
        value = kEntries[detail::ReadChoice(node, context, names)].value;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const DataNode& node, const ReadContext& context) {
        value = node.IsNull() ? std::nullopt : std::optional(ReadValue<T>(node, context));
    }

    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& map) {
        to.reset();
        if (from) {
            CopyValue(*from, to.emplace(), map);
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& value, const DataNode& node, const ReadContext& context) {
        if (!node.IsList()) {
            context.Expected(node, "a list");
        }
        value.clear();
        for (const DataNode& item : node.items) {
            value.push_back(ReadValue<T>(item, context));
        }
    }

    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& map) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            CopyValue(from[i], to[i], map);
        }
    }
};

template <class T>
struct Codec<std::vector<Named<T>>> {
    static void Read(std::vector<Named<T>>& value, const DataNode& node, const ReadContext& context) {
        if (!node.IsMap()) {
            context.Expected(node, "a map");
        }
        value.clear();
        for (const DataNode& item : node.items) {
            value.push_back({item.key, ReadValue<T>(item, context)});
        }
    }

    static void Copy(const std::vector<Named<T>>& from, std::vector<Named<T>>& to, const CopyMap& map) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            to[i].name = from[i].name;
            CopyValue(from[i].value, to[i].value, map);
        }
    }
};

/// One of the kinds registered for `Base`. Every copy of a template gets an instance of its own.
template <class Base>
struct Codec<std::shared_ptr<Base>> {
    static constexpr bool kIsReference = true;

    static void Read(std::shared_ptr<Base>& value, const DataNode& node, const ReadContext& context) {
        const DataNode kind = detail::SplitKind(node, context);
        const ClassInfo<Base>& type = Types().Require<Base>(kind.key, kind, context);
        value = type.Create();
        type.Read(*value, kind, context);
    }

    static void Copy(const std::shared_ptr<Base>& from, std::shared_ptr<Base>& to, const CopyMap& map) {
        to.reset();
        if (from) {
            const ClassInfo<Base>& type = Types().ClassOf(*from);
            to = type.Create();
            type.Copy(*from, *to, map);
        }
    }
};

/// An object or a component of the same tree.
template <class T>
struct Codec<Ref<T>> {
    static constexpr bool kIsReference = true;

    static void Read(Ref<T>& value, const DataNode& node, const ReadContext& context) {
        const auto isWanted = [](const Tracked& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; };
        value = dynamic_cast<T*>(&ResolveReference(node, context, isWanted, typeid(T)));
    }

    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& map) { to = map.Repoint(from); }
};

template <>
struct Codec<Operation> {
    static constexpr bool kIsReference = true;

    static void Read(Operation& value, const DataNode& node, const ReadContext& context) {
        value = Operation::Resolve(node, context);
    }

    static void Copy(const Operation& from, Operation& to, const CopyMap& map) {
        to = {map.Repoint(from.target), from.method};
    }
};

template <std::derived_from<Asset> T>
struct Codec<const T*> {
    static constexpr bool kIsReference = true;

    static void Read(const T*& value, const DataNode& node, const ReadContext& context) {
        detail::LoadNamedAsset(node, context, [&](const std::string& path) { value = &Assets().Load<T>(path); });
    }
};

template <class T>
struct Codec<Template<T>> {
    static constexpr bool kIsReference = true;

    static void Read(Template<T>& value, const DataNode& node, const ReadContext& context) {
        detail::LoadNamedAsset(node, context, [&](const std::string& path) { value = Assets().LoadTemplate<T>(path); });
    }
};

} // namespace engine
