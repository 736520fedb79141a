#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Codecs.h"
#include "engine/assets/FieldTable.h"

// Hundreds of classes instantiate what is here, so it only remembers types and leaves all the work to `FieldTable`.

namespace engine {

/// What a data file may put into one field. The rules judge the values that a file gives, not the default.
template <class Member>
class FieldRules {
public:
    FieldRules(FieldTable& table, std::size_t field) : _table(table), _field(field) {}

    /// A reference may be left unset.
    FieldRules& Optional() {
        _table.SetRequired(_field, false);
        return *this;
    }

    /// The file must give a value. References are required without saying so.
    FieldRules& Required() {
        _table.SetRequired(_field, true);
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

    /// The file gives a `Written`, which `convert` turns into the field's value.
    template <class Written>
    FieldRules& WrittenAs(Member (*convert)(Written)) {
        const auto read = [convert](Member& value, const DataNode& node, const ReadContext& context) {
            value = convert(ReadValue<Written>(node, context));
        };
        _table.SetReader(_field, FieldTable::Reader::Of<Member>(read));
        return *this;
    }

    /// `isValid(value)` must hold; `complaint` completes the sentence "Class.field: ...".
    template <class Predicate>
    FieldRules& Check(Predicate isValid, std::string_view complaint) {
        _table.AddRule(_field, Accessor<bool>::Of<const Member>(isValid), complaint);
        return *this;
    }

private:
    FieldTable& _table;
    std::size_t _field;
};

namespace detail {

template <class Member>
FieldRules<Member> AddField(FieldTable& table, std::string_view name, Accessor<void*> locate) {
    const auto copy = [](const void* from, void* to, const CopyMap& map) {
        CopyValue(*static_cast<const Member*>(from), *static_cast<Member*>(to), map);
    };
    const auto read = FieldTable::Reader::Of<Member>(&Codec<Member>::Read);
    return {table, table.Add(name, locate, read, copy, ReferenceField<Member>)};
}

template <class Value>
Value PropertyValue(Vec4 numbers) {
    if constexpr (std::same_as<Value, Color>) {
        return {numbers.r, numbers.g, numbers.b, numbers.a};
    } else if constexpr (std::same_as<Value, float>) {
        return numbers.x;
    } else {
        return Value(numbers);
    }
}

/// How many of the numbers a property of this type takes.
template <class Value>
constexpr int PropertyWidth() {
    if constexpr (std::same_as<Value, float>) {
        return 1;
    } else {
        return sizeof(Value) / sizeof(float);
    }
}

} // namespace detail

/// The one list of a class's fields, which loads it, copies it, checks it and names it in errors. A class fills it in
///
///     static void Describe(Fields<Class>& fields);
///
/// and a subclass without a `Describe` of its own has its base's fields. All names are string literals.
template <class T>
class Fields {
public:
    explicit Fields(FieldTable& table) : _table(table) {}

    template <class Member, class Owner>
    FieldRules<Member> Add(std::string_view name, Member Owner::* member) {
        const auto locate = [member](T& object) { return &(object.*member); };
        return detail::AddField<Member>(_table, name, Accessor<void*>::Of<T>(locate));
    }

    /// A key that the class reads itself, after those listed before it. It is not copied, so it is for assets only.
    void AddReader(std::string_view name, void (T::*read)(const DataNode&, const ReadContext&)) {
        const auto locate = [](T& object) { return &object; };
        _table.Add(name, Accessor<void*>::Of<T>(locate), FieldTable::Reader::Of<T>(read), nullptr, false);
    }

    /// Takes over the fields, checks, operations and properties of a base class.
    template <class Base>
    void Inherit() {
        _table.Inherit(FieldsOf<Base>(),
                       [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); });
    }

    /// Lets a file write the value of this field alone in place of the whole map.
    void Shorthand(std::string_view fieldName) { _table.SetShorthand(fieldName); }

    /// A rule over several fields, asked once all are read. `findFault(object)`, which may be a method, returns what
    /// is wrong, or an empty text.
    template <class Function>
    void Check(Function findFault) {
        _table.AddCheck(Accessor<std::string>::Of<const T>(findFault));
    }

    /// Offers a method, or a function of the object, to data files; see `Operation`.
    template <class Method>
    void AddOperation(std::string_view name, Method method) {
        _table.AddOperation(name, Accessor<void>::Of<T>(method));
    }

    /// Offers a `float`, a `Vec2`, a `Vec3` or a `Color` to animation clips. `set(object, value)` may be a method.
    template <class Value, std::invocable<T&, Value> Setter>
    void AddProperty(std::string_view name, Setter set) {
        const auto setNumbers = [set](T& object, Vec4 numbers) {
            std::invoke(set, object, detail::PropertyValue<Value>(numbers));
        };
        _table.AddProperty(name, detail::PropertyWidth<Value>(), Accessor<void, Vec4>::Of<T>(setNumbers));
    }

    template <class Owner, class Value>
    void AddProperty(std::string_view name, void (Owner::*set)(Value)) {
        AddProperty<std::remove_cvref_t<Value>, decltype(set)>(name, set);
    }

private:
    FieldTable& _table;
};

template <class T>
concept Described = requires { &T::Describe; };

namespace detail {

template <class T, class Owner>
void Describe(Fields<T> fields, void (*describe)(Fields<Owner>&)) {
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
const FieldTable& FieldsOf() {
    static const FieldTable table(typeid(T), []([[maybe_unused]] FieldTable& empty) {
        if constexpr (Described<T>) {
            detail::Describe(Fields<T>(empty), &T::Describe);
        }
    });
    return table;
}

/// A record inside another class's fields.
template <Described T>
struct Codec<T> {
    static void Read(T& value, const DataNode& node, const ReadContext& context) {
        if (node.IsNull()) {
            context.Expected(node, "a map of fields");
        }
        FieldsOf<T>().Read(&value, node, context);
    }

    static void Copy(const T& from, T& to, const CopyMap& map) { FieldsOf<T>().Copy(&from, &to, map); }
};

} // namespace engine
