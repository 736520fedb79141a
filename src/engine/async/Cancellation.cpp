/*
 * Cancellation is a shared deadline in unscaled time: a source moves it, and its tokens compare it
 * with the clock when asked.
 */
#include "engine/async/Cancellation.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace engine {

bool CancellationToken::IsCancellationRequested() const {
    // A default token has no deadline at all.
    return _deadline && *_deadline <= Time().Now(TimeBase::Unscaled);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceled();
    }
}

CancellationToken CancellationSource::Token() const {
    CancellationToken token;
    token._deadline = _deadline;
    return token;
}

void CancellationSource::Cancel() {
    // The deadline becomes the present moment, which the `<=` above already counts as reached.
    CancelAfter(0.0f);
}

void CancellationSource::CancelAfter(float seconds) {
    *_deadline = std::min(*_deadline, Time().Now(TimeBase::Unscaled) + seconds);
}

} // namespace engine
