/*
 * Registers the types of the collection screen with a type registry: its config as an asset, and
 * its windows, cards, detail views and tabs as components. A component added to this screen needs
 * an entry here to be registered along with the rest.
 */
#include "game/ui/collection/CollectionTypes.h"

#include "engine/assets/Fields.h"
#include "game/ui/collection/CardShake.h"
#include "game/ui/collection/CardUpgradeButton.h"
#include "game/ui/collection/CollectionTabs.h"
#include "game/ui/collection/CollectionUIConfig.h"
#include "game/ui/collection/HeroAnimDisplay.h"
#include "game/ui/collection/HeroCardView.h"
#include "game/ui/collection/HeroDetailsView.h"
#include "game/ui/collection/HeroUnlockWindow.h"
#include "game/ui/collection/HeroWindow.h"
#include "game/ui/collection/StatViews.h"
#include "game/ui/collection/TeamCollectionView.h"
#include "game/ui/collection/UnitCardDetailsPopup.h"
#include "game/ui/collection/UpgradeView.h"

using namespace engine;

namespace game {

void RegisterCollectionTypes(TypeRegistry& types) {
    types.AddAssets<CollectionUIConfig>();
    types.AddComponents<HeroWindow, HeroUnlockWindow, UnitCardDetailsPopup>();
    // `CardView` is not listed, as it is abstract; `HeroCardView` takes over its fields through
    // `Inherit`.
    types.AddComponents<HeroCollectionView, TeamCollectionView, HeroCardView, CardShake, CardUpgradeButton>();
    types.AddComponents<HeroDetailsView, HeroAnimDisplay, StatView, CardStatView, UpgradeView, UpgradesList>();
    types.AddComponents<CollectionTabButton, CollectionTabContainer, CollectionTabbedView>();
}

} // namespace game
