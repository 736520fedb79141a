#pragma once

#include <functional>
#include <vector>

#include "engine/assets/ReadContext.h"
#include "engine/scene/Component.h"

namespace engine {

/// A call that a data file binds, such as what a button's click does. The component must offer the method through
/// `Fields::AddOperation`.
///
/// It is written "Class.Method" for the component on the same object or its nearest ancestor that has one, and
/// "Some/Child:Class.Method" for one elsewhere.
struct Operation {
    /// Finds what `node` names, starting from the context's object. Throws `DataError` if there is no such thing.
    static Operation Resolve(const DataNode& node, const ReadContext& context);

    /// Does nothing once the target is gone.
    void operator()() const {
        if (target) {
            method(*target);
        }
    }

    Ref<Component> target;
    std::function<void(Component&)> method;
};

} // namespace engine
