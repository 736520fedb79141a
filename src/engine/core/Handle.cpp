#include "engine/core/Handle.h"

namespace engine {
namespace {

// Generations count on from one table to the next, so a handle that outlives its engine is dead in the next one too.
std::uint32_t NextGeneration() {
    thread_local std::uint32_t last = 0;
    if (++last == 0) {
        ++last;
    }
    return last;
}

} // namespace

Handle HandleTable::Issue() {
    if (_freeIndices.empty()) {
        _freeIndices.push_back(static_cast<std::uint32_t>(_generations.size()));
        _generations.push_back(0);
    }
    const Handle handle{.generation = NextGeneration(), .index = _freeIndices.back()};
    _freeIndices.pop_back();
    _generations[handle.index] = handle.generation;
    return handle;
}

void HandleTable::Revoke(Handle handle) {
    if (IsAlive(handle)) {
        _generations[handle.index] = 0;
        _freeIndices.push_back(handle.index);
        ++_revokedCount;
    }
}

Tracked::Tracked() : _handle(Ambient<HandleTable>::Current().Issue()) {}

Tracked::~Tracked() {
    RevokeHandle();
}

void Tracked::RevokeHandle() {
    if (HandleTable* table = Ambient<HandleTable>::Find()) {
        table->Revoke(_handle);
    }
}

} // namespace engine
