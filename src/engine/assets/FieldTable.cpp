/*
 * Keeps type-erased functions that find, read, judge and copy the members of one class, and
 * applies them to objects known only by address. The constructor runs `describe`, which fills
 * `_entries` through the adding methods, and the const methods then work from what is there.
 * `Read` looks up the file's entry for each field, lets `Field::ReadInto` parse and judge it, and
 * runs the checks on the whole object last. `Inherit` copies a base's entries, wrapped to accept a
 * subclass's address.
 */
#include "engine/assets/FieldTable.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "engine/core/TypeName.h"

namespace engine {
namespace {

struct Rule {
    Accessor<bool> isValid;
    // Owned, because the text may be a temporary from `fmt::format`, while names are views that
    // must outlive the table.
    std::string complaint;
};

struct Field {
    void ReadInto(void* object, const DataNode& node, const ReadContext& context) const {
        void* member = locate(object);
        // Nothing is how a template takes back a reference that the template it extends has set.
        if (!isReference || !node.IsNull()) {
            read(member, node, context);
        }
        // Rules judge the member after it is assigned, and also when a null reference skipped the
        // read. Under `AtLeast(1)` a written 0 is stored first, then refused with "must be at
        // least 1".
        for (const Rule& rule : rules) {
            if (!rule.isValid(member)) {
                context.Fail(node, rule.complaint);
            }
        }
    }

    std::string_view name;
    std::function<void*(void*)> locate;
    FieldTable::Reader read;
    FieldTable::Copier copy = nullptr;
    bool isReference = false;
    bool isRequired = false;
    std::vector<Rule> rules;
};

/// A function of a base class as one of its subclass.
template <class Function>
Function ForSubclass(Function function, FieldTable::Upcast toBase) {
    // The base part may lie at another address than the whole object, so the cast precedes each
    // call. Over two levels of inheritance the wrappers nest, each casting one step.
    return [=](void* object, auto... args) { return function(toBase(object), args...); };
}

} // namespace

struct FieldTable::Entries {
    bool HasField(std::string_view name) const { return std::ranges::count(fields, name, &Field::name) > 0; }

    const std::type_info& type;
    std::vector<Field> fields;
    std::vector<std::function<std::string(void*)>> checks;
    std::map<std::string_view, std::function<void(void*)>> operations;
    std::map<std::string_view, Setter> properties;
    std::string_view shorthand;
};

FieldTable::FieldTable(const std::type_info& type, void (*describe)(FieldTable&))
    : _entries(std::make_unique<Entries>(type)) {
    describe(*this);
}

FieldTable::~FieldTable() = default;

std::size_t FieldTable::Add(std::string_view name, Accessor<void*> locate, Reader read, Copier copy, bool isReference) {
    // The second `isReference` fills `isRequired`, so a reference must be set unless `SetRequired`
    // later lifts that.
    _entries->fields.push_back({name, locate, read, copy, isReference, isReference});
    return _entries->fields.size() - 1;
}

void FieldTable::SetRequired(std::size_t field, bool isRequired) {
    _entries->fields[field].isRequired = isRequired;
}

void FieldTable::SetReader(std::size_t field, Reader read) {
    _entries->fields[field].read = read;
}

void FieldTable::AddRule(std::size_t field, Accessor<bool> isValid, std::string_view complaint) {
    _entries->fields[field].rules.push_back({isValid, std::string(complaint)});
}

void FieldTable::Inherit(const FieldTable& base, Upcast toBase) {
    for (const Field& field : base._entries->fields) {
        // A field already present under that name stays, which also keeps out a shared ancestor's
        // fields when they arrive a second time.
        if (!_entries->HasField(field.name)) {
            // Only `locate` needs the cast: the reader, copier and rules work on the address that
            // it returns.
            _entries->fields.emplace_back(field).locate = ForSubclass(field.locate, toBase);
        }
    }
    for (const auto& check : base._entries->checks) {
        _entries->checks.push_back(ForSubclass(check, toBase));
    }
    for (const auto& [name, method] : base._entries->operations) {
        _entries->operations.emplace(name, ForSubclass(method, toBase));
    }
    for (const auto& [name, property] : base._entries->properties) {
        _entries->properties.emplace(name, Setter{property.width, ForSubclass(property.set, toBase)});
    }
    // This replaces the current shorthand even with an empty one, so a class that wants its own
    // sets it after inheriting.
    _entries->shorthand = base._entries->shorthand;
}

void FieldTable::SetShorthand(std::string_view fieldName) {
    _entries->shorthand = fieldName;
}

void FieldTable::AddCheck(Accessor<std::string> findFault) {
    _entries->checks.emplace_back(findFault);
}

void FieldTable::AddOperation(std::string_view name, Accessor<void> method) {
    _entries->operations[name] = method;
}

void FieldTable::AddProperty(std::string_view name, int width, Accessor<void, Vec4> set) {
    _entries->properties[name] = {width, set};
}

void FieldTable::Read(void* object, const DataNode& node, ReadContext context) const {
    const bool isShorthand = !node.IsMap() && !node.IsNull();
    if (isShorthand && _entries->shorthand.empty()) {
        context.Expected(node, "a map of fields");
    }
    // `context` is this call's own copy, so a nested record can put its class here without
    // changing what the outer errors name.
    context.owner = &_entries->type;
    for (const DataNode& entry : node.items) {
        if (!isShorthand && !_entries->HasField(entry.key)) {
            throw DataError(entry, fmt::format("{} has no field '{}'", TypeName(_entries->type), entry.key));
        }
    }
    // The order is that of the table, not of the file, so a reader can rely on fields listed
    // before it.
    for (const Field& field : _entries->fields) {
        context.field = field.name;
        // With the shorthand "size", a node that is just 3 serves as the entry for `size` itself.
        const DataNode* entry = isShorthand && field.name == _entries->shorthand ? &node : node.Find(field.name);
        if (field.isRequired && (entry == nullptr || entry->IsNull())) {
            context.Fail(entry != nullptr ? *entry : node, "must be set");
        }
        if (entry != nullptr) {
            field.ReadInto(object, *entry, context);
        }
    }
    // A check covers several fields, so its fault must not be pinned on the last one read.
    context.field = {};
    for (const auto& findFault : _entries->checks) {
        if (const std::string fault = findFault(object); !fault.empty()) {
            context.Fail(node, fault);
        }
    }
}

void FieldTable::Copy(const void* from, void* to, const CopyMap& map) const {
    for (const Field& field : _entries->fields) {
        if (field.copy != nullptr) {
            // The cast only satisfies `locate`, which takes a mutable address; the copier receives
            // the source as const again.
            field.copy(field.locate(const_cast<void*>(from)), field.locate(to), map);
        }
    }
}

std::string_view FieldTable::Shorthand() const {
    return _entries->shorthand;
}

const std::function<void(void*)>* FieldTable::FindOperation(std::string_view name) const {
    const auto found = _entries->operations.find(name);
    return found != _entries->operations.end() ? &found->second : nullptr;
}

const FieldTable::Setter* FieldTable::FindProperty(std::string_view name) const {
    const auto found = _entries->properties.find(name);
    return found != _entries->properties.end() ? &found->second : nullptr;
}

} // namespace engine
