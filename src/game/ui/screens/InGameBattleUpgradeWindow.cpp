/*
 * Ties the window's buttons, texts and timings to the names under which its data supplies them.
 */
#include "game/ui/screens/InGameBattleUpgradeWindow.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace game {

// The strings are keys of their own, apart from the member names: a member can be renamed freely,
// but a changed key no longer matches data written with the old one. The selected button has no
// key, because it is state and not layout.
void InGameBattleUpgradeWindow::Describe(Fields<InGameBattleUpgradeWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("damageUpgradeButton", &InGameBattleUpgradeWindow::damageUpgradeButton);
    fields.Add("healthUpgradeButton", &InGameBattleUpgradeWindow::healthUpgradeButton);
    fields.Add("skillDamageUpgradeButton", &InGameBattleUpgradeWindow::skillDamageUpgradeButton);
    fields.Add("damageIncreaseText", &InGameBattleUpgradeWindow::damageIncreaseText);
    fields.Add("healthIncreaseText", &InGameBattleUpgradeWindow::healthIncreaseText);
    fields.Add("skillIncreaseText", &InGameBattleUpgradeWindow::skillIncreaseText);
    fields.Add("buttons", &InGameBattleUpgradeWindow::buttons);
    // From here on the fields are plain numbers, whose defaults stand in the header.
    fields.Add("rouletteDuration", &InGameBattleUpgradeWindow::rouletteDuration);
    fields.Add("scaleAmount", &InGameBattleUpgradeWindow::scaleAmount);
    fields.Add("minInterval", &InGameBattleUpgradeWindow::minInterval);
    fields.Add("maxInterval", &InGameBattleUpgradeWindow::maxInterval);
    fields.Add("skillActivateDelay", &InGameBattleUpgradeWindow::skillActivateDelay);
}

} // namespace game
