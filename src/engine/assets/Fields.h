#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Codecs.h"

namespace engine {

template <class T>
const Fields<T>& FieldsOf();

namespace detail {

template <class T>
struct Field {
    std::string_view name;
    bool isRequired = false;
    std::function<void(T&, const DataNode&, const ReadContext&)> read;
    std::function<void(const T&, T&, const CopyMap&)> copy;
};

[[noreturn]] void FailUnknownField(const DataNode& entry, const std::type_info& owner);

} // namespace detail

/// What a data file may put into one field. The rules judge the values that a file gives, not the default.
template <class T, class Member>
class FieldRules {
public:
    FieldRules(detail::Field<T>& field, Member T::* member) : _field(field), _member(member) {}

    /// A reference may be left unset.
    FieldRules& Optional() {
        _field.isRequired = false;
        return *this;
    }

    /// The file must give a value. References are required without saying so.
    FieldRules& Required() {
        _field.isRequired = true;
        return *this;
    }

    FieldRules& AtLeast(Member min) {
        return Check([min](const Member& value) { return value >= min; }, fmt::format("must be at least {}", min));
    }

    FieldRules& Above(Member limit) {
        return Check([limit](const Member& value) { return value > limit; }, fmt::format("must be above {}", limit));
    }

    FieldRules& Between(Member min, Member max) {
        return Check([min, max](const Member& value) { return value >= min && value <= max; },
                     fmt::format("must be from {} to {}", min, max));
    }

    FieldRules& NotEmpty() {
        return Required().Check([](const Member& value) { return !value.empty(); }, "must not be empty");
    }

    /// The file gives a `Written`, which `convert` turns into the field's value. Comes before any other rule.
    template <class Written>
    FieldRules& WrittenAs(Member (*convert)(Written)) {
        _field.read = [member = _member, convert](T& object, const DataNode& node, const ReadContext& context) {
            object.*member = convert(ReadValue<Written>(node, context));
        };
        return *this;
    }

    /// `complaint` completes the sentence "Class.field: ...".
    FieldRules& Check(std::function<bool(const Member&)> isValid, std::string complaint) {
        _field.read = [read = std::move(_field.read), member = _member, isValid = std::move(isValid),
                       complaint = std::move(complaint)](T& object, const DataNode& node, const ReadContext& context) {
            read(object, node, context);
            if (!isValid(object.*member)) {
                context.Fail(node, complaint);
            }
        };
        return *this;
    }

private:
    detail::Field<T>& _field;
    Member T::* _member;
};

/// The one list of a class's fields, which loads it, copies it, checks it and names it in errors. A class fills it in
///
///     static void Describe(Fields<Class>& fields);
///
/// and a subclass without a `Describe` of its own has its base's fields. All names are string literals.
template <class T>
class Fields {
public:
    template <class Member, class Owner>
    FieldRules<T, Member> Add(std::string_view name, Member Owner::* ownersMember) {
        Member T::* member = ownersMember;
        const auto read = [member](T& object, const DataNode& node, const ReadContext& context) {
            // Nothing is how a template takes back a reference that the template it extends has set.
            if (!ReferenceField<Member> || !node.IsNull()) {
                Codec<Member>::Read(object.*member, node, context);
            }
        };
        const auto copy = [member](const T& from, T& to, const CopyMap& map) {
            CopyValue(from.*member, to.*member, map);
        };
        return {_fields.emplace_back(detail::Field<T>{name, ReferenceField<Member>, read, copy}), member};
    }

    /// A key that the class reads itself, after those listed before it. It is not copied, so it is for assets only.
    void AddReader(std::string_view name, void (T::*read)(const DataNode&, const ReadContext&)) {
        _fields.push_back({name, false, read, [](const T&, T&, const CopyMap&) {}});
    }

    /// Takes over the fields, checks, operations and properties of a base class.
    template <class Base>
    void Inherit() {
        const Fields<Base>& base = FieldsOf<Base>();
        for (const auto& field : base._fields) {
            if (FindField(field.name) == nullptr) {
                _fields.push_back({field.name, field.isRequired, field.read, field.copy});
            }
        }
        _checks.insert(_checks.end(), base._checks.begin(), base._checks.end());
        _operations.insert(base._operations.begin(), base._operations.end());
        for (const auto& [name, property] : base._properties) {
            _properties.emplace(name, Property<T>{property.width, property.set});
        }
        _shorthand = base._shorthand;
    }

    /// Lets a file write the value of this field alone in place of the whole map.
    void Shorthand(std::string_view fieldName) { _shorthand = fieldName; }

    /// A rule over several fields, asked once all are read. `findFault` returns what is wrong, or an empty text.
    void Check(std::function<std::string(const T&)> findFault) { _checks.push_back(std::move(findFault)); }

    /// Offers a method to data files; see `Operation`.
    void AddOperation(std::string_view name, std::function<void(T&)> method) { _operations[name] = std::move(method); }

    /// Offers a `float`, a `Vec2`, a `Vec3` or a `Color` to animation clips. `set(object, value)` may be a method.
    template <class Value, std::invocable<T&, Value> Setter>
    void AddProperty(std::string_view name, Setter set) {
        _properties[name] = Property<T>::template Of<Value>(std::move(set));
    }

    template <class Owner, class Value>
    void AddProperty(std::string_view name, void (Owner::*set)(Value)) {
        AddProperty<std::remove_cvref_t<Value>, decltype(set)>(name, set);
    }

    void Read(T& object, const DataNode& node, ReadContext context) const {
        if (!node.IsMap() && !node.IsNull() && _shorthand.empty()) {
            context.Expected(node, "a map of fields");
        }
        context.owner = &typeid(T);
        const bool isShorthand = !node.IsMap() && !node.IsNull();
        if (!isShorthand) {
            RejectUnknownFields(node);
        }
        for (const auto& field : _fields) {
            context.field = field.name;
            const DataNode* entry = isShorthand && field.name == _shorthand ? &node : node.Find(field.name);
            if (field.isRequired && (entry == nullptr || entry->IsNull())) {
                context.Fail(entry != nullptr ? *entry : node, "must be set");
            }
            if (entry != nullptr) {
                field.read(object, *entry, context);
            }
        }
        context.field = {};
        for (const auto& findFault : _checks) {
            if (const std::string fault = findFault(object); !fault.empty()) {
                context.Fail(node, fault);
            }
        }
    }

    void Copy(const T& from, T& to, const CopyMap& map) const {
        for (const auto& field : _fields) {
            field.copy(from, to, map);
        }
    }

    std::function<void(T&)> FindOperation(std::string_view name) const {
        const auto found = _operations.find(name);
        return found != _operations.end() ? found->second : nullptr;
    }

    const Property<T>* FindProperty(std::string_view name) const {
        const auto found = _properties.find(name);
        return found != _properties.end() ? &found->second : nullptr;
    }

private:
    template <class>
    friend class Fields;

    const detail::Field<T>* FindField(std::string_view name) const {
        const auto found = std::ranges::find(_fields, name, &detail::Field<T>::name);
        return found != _fields.end() ? &*found : nullptr;
    }

    void RejectUnknownFields(const DataNode& map) const {
        for (const DataNode& entry : map.items) {
            if (FindField(entry.key) == nullptr) {
                detail::FailUnknownField(entry, typeid(T));
            }
        }
    }

    std::deque<detail::Field<T>> _fields;
    std::vector<std::function<std::string(const T&)>> _checks;
    std::map<std::string_view, std::function<void(T&)>> _operations;
    std::map<std::string_view, Property<T>> _properties;
    std::string_view _shorthand;
};

template <class T>
concept Described = requires { &T::Describe; };

namespace detail {

template <class T, class Owner>
void Describe(Fields<T>& fields, void (*describe)(Fields<Owner>&)) {
    if constexpr (!std::same_as<T, Owner>) {
        fields.template Inherit<Owner>();
    } else {
        if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) {
            fields.template Inherit<Component>();
        }
        describe(fields);
    }
}

} // namespace detail

template <class T>
const Fields<T>& FieldsOf() {
    static const Fields<T> fields = [] {
        Fields<T> described;
        if constexpr (Described<T>) {
            detail::Describe(described, &T::Describe);
        }
        return described;
    }();
    return fields;
}

/// A record inside another class's fields.
template <Described T>
struct Codec<T> {
    static void Read(T& value, const DataNode& node, const ReadContext& context) {
        if (node.IsNull()) {
            context.Expected(node, "a map of fields");
        }
        FieldsOf<T>().Read(value, node, context);
    }

    static void Copy(const T& from, T& to, const CopyMap& map) { FieldsOf<T>().Copy(from, to, map); }
};

/// What `TypeRegistry` keeps of a class.
template <class Base, class T>
class DescribedClass final : public ClassInfo<Base> {
public:
    std::unique_ptr<Base> Create() const override { return std::make_unique<T>(); }

    bool IsInstance([[maybe_unused]] const Base& object) const override {
        if constexpr (std::same_as<Base, T>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&object) != nullptr;
        }
    }

    void Read(Base& object, const DataNode& node, const ReadContext& context) const override {
        FieldsOf<T>().Read(static_cast<T&>(object), node, context);
    }

    void Copy(const Base& from, Base& to, const CopyMap& map) const override {
        FieldsOf<T>().Copy(static_cast<const T&>(from), static_cast<T&>(to), map);
    }

    std::function<void(Base&)> FindOperation(std::string_view name) const override {
        auto method = FieldsOf<T>().FindOperation(name);
        if (!method) {
            return nullptr;
        }
        return [method = std::move(method)](Base& object) { method(static_cast<T&>(object)); };
    }

    std::optional<Property<Base>> FindProperty(std::string_view name) const override {
        const Property<T>* property = FieldsOf<T>().FindProperty(name);
        if (property == nullptr) {
            return std::nullopt;
        }
        const auto set = [property](Base& object, Vec4 value) { property->set(static_cast<T&>(object), value); };
        return Property<Base>{property->width, set};
    }
};

} // namespace engine
