#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

/// The team, standing on the main menu's castle.
class MenuCastleInfo final : public engine::Component {
public:
    static void Describe(engine::Fields<MenuCastleInfo>& fields);

    void SetHeroInfo();

private:
    /// One for each slot of the team.
    std::vector<engine::Ref<engine::Image>> heroImages;
};

} // namespace game
