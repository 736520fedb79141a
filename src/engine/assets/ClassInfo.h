#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/assets/CopyMap.h"
#include "engine/assets/Property.h"
#include "engine/assets/ReadContext.h"

namespace engine {

/// A registered class as seen through one of its bases: how to make, read and copy one without knowing its type.
template <class Base>
class ClassInfo {
public:
    virtual ~ClassInfo() = default;

    virtual std::unique_ptr<Base> Create() const = 0;

    /// True for subclasses too.
    virtual bool IsInstance(const Base& object) const = 0;

    virtual void Read(Base& object, const DataNode& node, const ReadContext& context) const = 0;
    virtual void Copy(const Base& from, Base& to, const CopyMap& map) const = 0;

    /// Empty when the class offers none of that name.
    virtual std::function<void(Base&)> FindOperation(std::string_view name) const = 0;
    virtual std::optional<Property<Base>> FindProperty(std::string_view name) const = 0;
};

} // namespace engine
