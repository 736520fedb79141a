#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/core/Random.h"
#include "engine/tween/Motion.h"

namespace engine {

/// Owns the running tweens and moves them on, oldest first. Game code uses it through "Tweens.h".
class TweenPlayer {
public:
    explicit TweenPlayer(RandomGenerator looksRandom) : _looksRandom(looksRandom) {}

    template <std::derived_from<Motion> M, class... Args>
    std::shared_ptr<M> Play(Args&&... args) {
        auto motion = std::make_shared<M>(std::forward<Args>(args)...);
        _playing.push_back({motion->Target(), motion});
        return motion;
    }

    // These three do not look inside sequences.
    void Kill(Handle target, Ending ending);
    void Kill(std::string_view id, Ending ending);
    bool IsPlaying(std::string_view id) const;

    /// For what a tween only decorates, such as a shake or a tilt, so that it never shifts the rules' draws.
    RandomGenerator& LooksRandom() { return _looksRandom; }

    /// The frame's phase, for `Engine` to call. A tween that is made during it first moves in the next frame.
    void Advance(const Clock& clock);

private:
    /// The target is kept here as well, so that a search by target reads no motion but those that it finds.
    struct Entry {
        Handle target;
        std::shared_ptr<Motion> motion;
    };

    /// Visits the motions outside sequences that exist when the walk begins: all, or those of one target.
    template <class Visit>
    void ForEach(std::optional<Handle> target, Visit visit);

    std::vector<Entry> _playing;
    RandomGenerator _looksRandom;
};

inline TweenPlayer& Tweens() {
    return Ambient<TweenPlayer>::Current();
}

} // namespace engine
