#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/assets/ClassInfo.h"
#include "engine/core/Ambient.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace engine {

/// The names by which data files know classes and layers.
///
/// Each folder has one function that lists its classes here. A file that adds classes includes "Fields.h".
class TypeRegistry {
public:
    TypeRegistry();

    /// Under their own names.
    template <class... Ts>
    void AddComponents() {
        AddKinds<Component, Ts...>();
    }

    template <class... Ts>
    void AddAssets() {
        AddKinds<Asset, Ts...>();
    }

    /// The classes that a field of type `std::shared_ptr<Base>` may hold.
    template <class Base, class... Ts>
    void AddKinds() {
        (AddKind<Base, Ts>(TypeName(typeid(Ts))), ...);
    }

    /// For a class that data files know by another name than its own, such as an instance of a class template.
    template <class Base, std::derived_from<Base> T>
    void AddKind(std::string name) {
        Add(typeid(Base), typeid(T), std::move(name), ClassInfo<Base>::template Of<T>());
    }

    /// A kind of transform, which an object of a template gets by having the key `key`.
    template <std::derived_from<Transform> T>
    void AddTransform(std::string key) {
        AddComponents<T>();
        AddKind<Transform, T>(std::move(key));
    }

    void AddLayer(std::string name, Layer layer) { _layers.emplace(std::move(name), layer); }

    /// Null for an unknown name.
    template <class Base>
    const ClassInfo<Base>* Find(std::string_view name) const {
        return Unpack<Base>(FindByName(typeid(Base), name));
    }

    /// Throws `DataError` at `node` for an unknown name.
    template <class Base>
    const ClassInfo<Base>& Require(std::string_view name, const DataNode& node, const ReadContext& context) const {
        const ClassInfo<Base>* found = Find<Base>(name);
        if (found == nullptr) {
            FailUnknown(typeid(Base), name, node, context);
        }
        return *found;
    }

    /// Throws `std::logic_error` for an object whose class was never added.
    template <class Base>
    const ClassInfo<Base>& ClassOf(const Base& object) const {
        return *Unpack<Base>(&RequireByType(typeid(Base), typeid(object)));
    }

    const Layer* FindLayer(std::string_view name) const;

private:
    /// The subclasses of one base. Each value is a `ClassInfo<Base>`.
    struct Family {
        std::map<std::string, std::any, std::less<>> byName;
        std::unordered_map<std::type_index, std::any> byType;
    };

    template <class Base>
    static const ClassInfo<Base>* Unpack(const std::any* info) {
        return std::any_cast<ClassInfo<Base>>(info);
    }

    void Add(const std::type_info& base, const std::type_info& type, std::string name, const std::any& info);
    const std::any* FindByName(const std::type_info& base, std::string_view name) const;
    const std::any& RequireByType(const std::type_info& base, const std::type_info& type) const;
    [[noreturn]] static void FailUnknown(const std::type_info& base, std::string_view name, const DataNode& node,
                                         const ReadContext& context);

    std::unordered_map<std::type_index, Family> _families;
    std::map<std::string, Layer, std::less<>> _layers;
};

inline TypeRegistry& Types() {
    return Ambient<TypeRegistry>::Current();
}

} // namespace engine
