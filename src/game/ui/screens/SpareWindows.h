#pragma once

#include "game/ui/windows/Window.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// Two windows that have a look and no behaviour. Nothing opens them.

namespace game {

class HeroSelectionWindow final : public Window {};

/// A page for upgrading the castle.
class SingleUpgradeWindow final : public Window {
public:
    static void Describe(engine::Fields<SingleUpgradeWindow>& fields);

private:
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::GameObject> badge;
    engine::Ref<engine::Transform> castleHolder;
    engine::Ref<engine::Text> upgradeText;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Transform> upgradeFxSpawnPos;
    engine::Ref<engine::Text> attackStatText;
    engine::Ref<engine::Text> healthStatText;
};

} // namespace game
