#pragma once

#include <optional>

#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {
class HeroCardView;
class HeroData;
} // namespace game

namespace playtest {

/// How a sensible player looks after the team: the best heroes stand in it, and the weakest of them is upgraded first.
struct Coach {
    /// A button to tap on a hero's card.
    struct Advice {
        const game::HeroData* hero;
        engine::Ref<engine::Button> game::HeroCardView::* button;
    };

    /// The first empty one, or else the first of the lowest level.
    static int WeakestSlot();

    /// None when there is nothing to do in the hero window.
    std::optional<Advice> Advise() const;

    bool upgrades = true;

    /// To fill an empty slot, instead of waiting for the trophy road.
    bool buysHeroes = false;
};

} // namespace playtest
