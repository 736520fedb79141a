#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

namespace game {

/// One thing that a sequence does.
class ISequenceElement {
public:
    virtual ~ISequenceElement() = default;

    /// An element that observes the token fails with `OperationCanceled` once it is cancelled.
    ///
    /// The task outlives the element when a neighbour fails first, so it must not use the element after a wait.
    virtual engine::Task<> Execute(engine::CancellationToken token) = 0;
};

} // namespace game
