#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/Accessor.h"
#include "engine/assets/CopyMap.h"
#include "engine/assets/ReadContext.h"
#include "engine/core/Math.h"

namespace engine {

/// What a class's `Describe` has said, with the class itself forgotten: every object here is the address of one.
/// `Fields<T>` fills it in and `ClassInfo` uses it, and between them they keep the types straight.
class FieldTable {
public:
    /// Reads a member, or for `AddReader` the object.
    using Reader = Accessor<void, const DataNode&, const ReadContext&>;
    using Copier = void (*)(const void* from, void* to, const CopyMap& map);
    using Upcast = void* (*)(void* object);

    struct Setter {
        int width = 1;
        std::function<void(void*, Vec4)> set;
    };

    FieldTable(const std::type_info& type, void (*describe)(FieldTable&));
    ~FieldTable();

    /// Returns the field's index. Without `copy`, the field is not copied.
    std::size_t Add(std::string_view name, Accessor<void*> locate, Reader read, Copier copy, bool isReference);
    void SetRequired(std::size_t field, bool isRequired);
    void SetReader(std::size_t field, Reader read);
    void AddRule(std::size_t field, Accessor<bool> isValid, std::string_view complaint);

    void Inherit(const FieldTable& base, Upcast toBase);
    void SetShorthand(std::string_view fieldName);
    void AddCheck(Accessor<std::string> findFault);
    void AddOperation(std::string_view name, Accessor<void> method);
    void AddProperty(std::string_view name, int width, Accessor<void, Vec4> set);

    void Read(void* object, const DataNode& node, ReadContext context) const;
    void Copy(const void* from, void* to, const CopyMap& map) const;

    std::string_view Shorthand() const;

    /// Null when the class offers none of that name.
    const std::function<void(void*)>* FindOperation(std::string_view name) const;
    const Setter* FindProperty(std::string_view name) const;

private:
    struct Entries;

    std::unique_ptr<Entries> _entries;
};

} // namespace engine
