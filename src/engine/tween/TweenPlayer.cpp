/*
 * Walks the list of running motions to advance, kill or find them. Motions are only added while a
 * walk is under way; the finished and the nested ones leave the list at the end of Advance.
 */
#include "engine/tween/TweenPlayer.h"

#include <algorithm>

namespace engine {

// Goes by index up to the count at the start, because a visit may add motions and so move the
// list's storage. The motion itself stays put, as the list still shares its ownership.
template <class Visit>
void TweenPlayer::ForEach(std::optional<Handle> target, Visit visit) {
    for (std::size_t i = 0, count = _playing.size(); i < count; ++i) {
        if (const Entry& entry = _playing[i]; (!target || entry.target == target) && !entry.motion->IsNested()) {
            visit(*entry.motion);
        }
    }
}

void TweenPlayer::Kill(Handle target, Ending ending) {
    ForEach(target, [ending](Motion& motion) { motion.Kill(ending); });
}

void TweenPlayer::Kill(std::string_view id, Ending ending) {
    ForEach({}, [&](Motion& motion) {
        if (motion.settings.id == id) {
            motion.Kill(ending);
        }
    });
}

bool TweenPlayer::IsPlaying(std::string_view id) const {
    return std::ranges::any_of(_playing, [id](const Entry& entry) {
        const Motion& motion = *entry.motion;
        // A motion that is kept after completion is still alive, but doesn't count as playing.
        return motion.settings.id == id && !motion.IsNested() && motion.IsAlive() && !motion.IsComplete();
    });
}

void TweenPlayer::Advance(const Clock& clock) {
    ForEach({}, [&clock](Motion& motion) {
        motion.Advance(clock.DeltaTime(motion.settings.timeBase));
        if (!motion.IsAlive()) {
            // A motion may die without a call to Kill, and the clean-up below looks for killed
            // ones.
            motion.Kill();
        }
    });

    // What a callback has captured may use tweens as it is destroyed, so the list is put in order first.
    std::vector<std::shared_ptr<Motion>> dropped;
    for (auto& [target, motion] : _playing) {
        // A nested motion lives on through the sequence's own pointer to it.
        if (motion->IsNested() || motion->IsKilled()) {
            dropped.push_back(std::move(motion));
        }
    }
    std::erase_if(_playing, [](const Entry& entry) { return !entry.motion; });
}

} // namespace engine
