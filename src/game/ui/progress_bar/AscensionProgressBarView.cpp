/*
 * Shows how far a hero has come by lighting one pip per skilled level and blinking the last of
 * them, and hides the whole bar once the level reaches the number of pips.
 */
#include "game/ui/progress_bar/AscensionProgressBarView.h"

#include "engine/assets/Fields.h"
#include "engine/tween/ViewTweens.h"
#include "engine/ui/Image.h"
#include "game/battle/actors/HeroActor.h"

using namespace engine;

namespace game {
namespace {

constexpr float kBlinkTime = 1.0f;

} // namespace

void AscensionProgressBarView::Describe(Fields<AscensionProgressBarView>& fields) {
    fields.Add("ascensionProgressImages", &AscensionProgressBarView::ascensionProgressImages);
}

void AscensionProgressBarView::Setup(const HeroActor& hero) {
    const bool isOnTheWay = hero.SkilledLevel() < std::ssize(ascensionProgressImages);
    Object().SetActive(isOnTheWay);
    if (!isOnTheWay) {
        return;
    }
    for (int level = 1; const Ref<Image>& pip : ascensionProgressImages) {
        // A pip from an earlier setup may be caught in mid-blink, so its tween is stopped before
        // its full alpha is restored.
        KillTweens(pip);
        pip->SetColor(pip->GetColor().WithAlpha(1.0f));
        pip->Object().SetActive(level <= hero.SkilledLevel());
        // At level 3 of 5, pips 1 to 3 show and the third blinks. At level 0 none does.
        if (level == hero.SkilledLevel()) {
            // The time is for one direction, so a full blink takes two seconds.
            TweenFade(pip, 0.0f, kBlinkTime).SetLoops(kLoopForever, LoopType::Yoyo).SetUnscaled();
        }
        ++level;
    }
}

} // namespace game
