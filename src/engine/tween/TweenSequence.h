#pragma once

#include "engine/tween/Tween.h"

namespace engine {

/// A handle to a tween that plays others, sequences included, along a time line. See `StartSequence`.
///
/// A tween is set up before it is added, and from then on only the sequence moves it. If it dies first, its time
/// passes with nothing happening. Callbacks run in order however long a frame is, but not while a yoyo runs backwards.
class TweenSequence : public TweenHandle<TweenSequence> {
public:
    using TweenHandle::TweenHandle;

    /// After everything added so far. Throws `std::invalid_argument` for a tween that is endless or speed-based.
    TweenSequence Append(const Tween& tween) const;

    /// Together with what was appended last.
    TweenSequence Join(const Tween& tween) const;

    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Callback<> callback) const;
};

/// An empty sequence, to be filled in this frame. It dies with `target`.
TweenSequence StartSequence(TweenTarget target);

} // namespace engine
