#pragma once

#include <vector>

#include "game/ui/windows/Window.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

/// The layout and the tuning of a roulette of three upgrades. It has no behaviour, and nothing opens it.
class InGameBattleUpgradeWindow final : public Window {
public:
    static void Describe(engine::Fields<InGameBattleUpgradeWindow>& fields);

private:
    engine::Ref<engine::Button> damageUpgradeButton;
    engine::Ref<engine::Button> healthUpgradeButton;
    engine::Ref<engine::Button> skillDamageUpgradeButton;
    engine::Ref<engine::Text> damageIncreaseText;
    engine::Ref<engine::Text> healthIncreaseText;
    engine::Ref<engine::Text> skillIncreaseText;
    std::vector<engine::Ref<engine::Button>> buttons;
    float rouletteDuration = 2.0f;
    float scaleAmount = 1.2f;
    float minInterval = 0.1f;
    float maxInterval = 0.3f;
    float skillActivateDelay = 1.0f;

    engine::Ref<engine::Button> _selectedButton;
};

} // namespace game
