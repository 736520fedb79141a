/*
 * Shows the player's team in a fixed row of images, matching them by slot number.
 */
#include "game/ui/screens/MenuCastleInfo.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/upgrades/HeroData.h"

using namespace engine;

namespace game {

void MenuCastleInfo::Describe(Fields<MenuCastleInfo>& fields) {
    fields.Add("heroImages", &MenuCastleInfo::heroImages).NotEmpty();
}

void MenuCastleInfo::SetHeroInfo() {
    const auto team = Service::Player().Team();
    for (std::size_t slot = 0; slot < heroImages.size(); ++slot) {
        // A slot past the end of the team counts as empty, like a null entry. With three images
        // and a team of two, the third image is switched off; team members beyond the last image
        // aren't shown.
        const HeroData* hero = slot < team.size() ? team[slot] : nullptr;
        heroImages[slot]->SetEnabled(hero != nullptr);
        if (hero != nullptr) {
            heroImages[slot]->SetSprite(hero->HeroFullImage);
        }
    }
}

} // namespace game
