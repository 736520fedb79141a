#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace game {

class DamageView;

/// Keeps the numbers that are alive clear of each other, so that each can be read however fast the hits come and
/// however the creeps crowd. A number that a newer one would cover is pushed further along its flight, after the
/// tweens of the frame have moved them all, and never faster than it flies. One that could not make way so, or only
/// by going beyond its room or into the HUD's bars, leaves early: a spot shows a few numbers, not a column of them.
class DamageCrowd {
public:
    DamageCrowd();

    /// From now until it leaves, in the order of their showings.
    void Join(DamageView& view);
    void Leave(DamageView& view);

private:
    void KeepApart();

    std::vector<engine::Ref<DamageView>> _views;
    engine::Task<> _everyFrame;
};

} // namespace game
