/*
 * Registers the parts of an upgrade page under the names by which they are bound, and does nothing
 * more with them.
 */
#include "game/ui/screens/SpareWindows.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace game {

void SingleUpgradeWindow::Describe(Fields<SingleUpgradeWindow>& fields) {
    // Brings in the fields that Window registers for itself; the list below names only what this
    // class adds.
    fields.Inherit<Window>();
    fields.Add("upgradeButton", &SingleUpgradeWindow::upgradeButton);
    fields.Add("badge", &SingleUpgradeWindow::badge);
    fields.Add("castleHolder", &SingleUpgradeWindow::castleHolder);
    fields.Add("upgradeText", &SingleUpgradeWindow::upgradeText);
    fields.Add("costText", &SingleUpgradeWindow::costText);
    fields.Add("levelText", &SingleUpgradeWindow::levelText);
    fields.Add("upgradeFxSpawnPos", &SingleUpgradeWindow::upgradeFxSpawnPos);
    fields.Add("attackStatText", &SingleUpgradeWindow::attackStatText);
    fields.Add("healthStatText", &SingleUpgradeWindow::healthStatText);
}

} // namespace game
