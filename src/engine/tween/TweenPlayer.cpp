#include "engine/tween/TweenPlayer.h"

#include <algorithm>

namespace engine {

template <class Visit>
void TweenPlayer::ForEach(Visit visit) {
    for (std::size_t i = 0, count = _motions.size(); i < count; ++i) {
        if (Motion& motion = *_motions[i]; !motion.IsNested()) {
            visit(motion);
        }
    }
}

void TweenPlayer::Kill(Handle target, Ending ending) {
    ForEach([&](Motion& motion) {
        if (motion.Target() == target) {
            motion.Kill(ending);
        }
    });
}

void TweenPlayer::Kill(std::string_view id, Ending ending) {
    ForEach([&](Motion& motion) {
        if (motion.settings.id == id) {
            motion.Kill(ending);
        }
    });
}

bool TweenPlayer::IsPlaying(std::string_view id) const {
    return std::ranges::any_of(_motions, [id](const auto& motion) {
        return motion->settings.id == id && !motion->IsNested() && motion->IsAlive() && !motion->IsComplete();
    });
}

void TweenPlayer::Advance(const Clock& clock) {
    ForEach([&clock](Motion& motion) {
        motion.Advance(clock.DeltaTime(motion.settings.timeBase));
        if (!motion.IsAlive()) {
            motion.Kill();
        }
    });

    // What a callback has captured may use tweens as it is destroyed, so the list is put in order first.
    std::vector<std::shared_ptr<Motion>> dropped;
    for (auto& motion : _motions) {
        if (motion->IsNested() || motion->IsKilled()) {
            dropped.push_back(std::move(motion));
        }
    }
    std::erase(_motions, nullptr);
}

} // namespace engine
