#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/Ambient.h"

namespace engine {

/// Names one life of one object. Handles order by age, so a map keyed by them is walked the same way in every run.
struct Handle {
    std::uint32_t generation = 0; ///< 0 names nothing.
    std::uint32_t index = 0;

    bool IsNull() const { return generation == 0; }
    bool IsAlive() const;

    /// True for a handle that once named something which is now gone.
    bool HasExpired() const { return !IsNull() && !IsAlive(); }

    auto operator<=>(const Handle&) const = default;
};

/// Knows which handles are alive.
class HandleTable {
public:
    Handle Issue();

    /// Does nothing for a handle that is not alive.
    void Revoke(Handle handle);

    bool IsAlive(Handle handle) const {
        return !handle.IsNull() && handle.index < _generations.size() &&
               _generations[handle.index] == handle.generation;
    }

    /// Changes whenever something dies, so that whoever prunes a list of handles can tell when there is no need.
    std::uint64_t RevokedCount() const { return _revokedCount; }

private:
    std::vector<std::uint32_t> _generations;
    std::vector<std::uint32_t> _freeIndices;
    std::uint64_t _revokedCount = 0;
};

inline bool Handle::IsAlive() const {
    const HandleTable* table = Ambient<HandleTable>::Find();
    return table != nullptr && table->IsAlive(*this);
}

/// The base of everything whose death others must notice: what a `Ref` points at, what listens to an `Event`, what
/// owns a routine or a tween.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Handle GetHandle() const { return _handle; }
    bool IsAlive() const { return _handle.IsAlive(); }

protected:
    Tracked();

    /// Makes the object count as dead from now on, ahead of its destructor.
    void RevokeHandle();

private:
    Handle _handle;
};

} // namespace engine
