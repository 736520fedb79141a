#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Property.h"

namespace engine {

template <class T>
const FieldTable& FieldsOf();

/// A registered class as seen through one of its bases: how to make, read and copy one without knowing its type.
template <class Base>
class ClassInfo {
public:
    template <std::derived_from<Base> T>
    static ClassInfo Of() {
        ClassInfo info;
        info._fields = &FieldsOf<T>;
        // `make_unique` would have the compiler work out a whole `unique_ptr<T>` for every class.
        info._create = [] { return std::unique_ptr<Base>(static_cast<Base*>(new T())); };
        info._downcast = [](Base& object) -> void* { return &static_cast<T&>(object); };
        info._isInstance = [](const Base* object) { return dynamic_cast<const T*>(object) != nullptr; };
        return info;
    }

    std::unique_ptr<Base> Create() const { return _create(); }

    /// True for subclasses too.
    bool IsInstance(const Base& object) const { return _isInstance(&object); }

    void Read(Base& object, const DataNode& node, const ReadContext& context) const {
        _fields().Read(_downcast(object), node, context);
    }

    void Copy(const Base& from, Base& to, const CopyMap& map) const {
        _fields().Copy(_downcast(const_cast<Base&>(from)), _downcast(to), map);
    }

    /// The field whose value a file may write in place of the whole map; empty if there is none.
    std::string_view Shorthand() const { return _fields().Shorthand(); }

    /// Empty when the class offers none of that name.
    std::function<void(Base&)> FindOperation(std::string_view name) const {
        const auto* method = _fields().FindOperation(name);
        if (method == nullptr) {
            return nullptr;
        }
        return [method, downcast = _downcast](Base& object) { (*method)(downcast(object)); };
    }

    std::optional<Property<Base>> FindProperty(std::string_view name) const {
        const FieldTable::Setter* setter = _fields().FindProperty(name);
        if (setter == nullptr) {
            return std::nullopt;
        }
        const auto set = [setter, downcast = _downcast](Base& object, Vec4 value) {
            setter->set(downcast(object), value);
        };
        return Property<Base>{setter->width, set};
    }

private:
    ClassInfo() = default;

    const FieldTable& (*_fields)() = nullptr;
    std::unique_ptr<Base> (*_create)() = nullptr;
    void* (*_downcast)(Base&) = nullptr;
    bool (*_isInstance)(const Base*) = nullptr;
};

} // namespace engine
