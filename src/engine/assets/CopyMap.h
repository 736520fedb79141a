#pragma once

#include <map>

#include "engine/core/Ref.h"

namespace engine {

/// Pairs the objects and components of a tree with those of its copy.
class CopyMap {
public:
    void Add(const Tracked& original, Tracked& copy) { _copies.emplace(original.GetHandle(), &copy); }

    /// Null for what is not a part of the tree.
    Tracked* CopyOf(Handle original) const {
        const auto found = _copies.find(original);
        return found != _copies.end() ? found->second : nullptr;
    }

    /// A reference into the tree now points into the copy; any other stays as it is.
    template <class T>
    Ref<T> Repoint(const Ref<T>& ref) const {
        Tracked* copy = CopyOf(ref.GetHandle());
        return copy != nullptr ? Ref<T>(dynamic_cast<T*>(copy)) : ref;
    }

private:
    std::map<Handle, Tracked*> _copies;
};

} // namespace engine
