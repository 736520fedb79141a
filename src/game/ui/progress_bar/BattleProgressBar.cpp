/*
 * Shows the health and the profile picture of both sides, picking the side by a flag. A hit goes
 * through `UpdateHealthProgress`, which first completes the tweens still running so that each
 * effect starts from rest. Healing only starts a fill tween and leaves a running flash or shake
 * alone.
 */
#include "game/ui/progress_bar/BattleProgressBar.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/progression/player/PlayersInfoService.h"

using namespace engine;

namespace game {
namespace {

constexpr float kFillTime = 0.1f;
constexpr float kShakeTime = 0.25f;

} // namespace

void BattleProgressBar::ProgressInfo::Describe(Fields<ProgressInfo>& fields) {
    fields.Add("progressImage", &ProgressInfo::progressImage);
    fields.Add("flashImage", &ProgressInfo::flashImage).Optional();
    fields.Add("iconImage", &ProgressInfo::iconImage);
}

void BattleProgressBar::Describe(Fields<BattleProgressBar>& fields) {
    fields.Add("playerHealthProgress", &BattleProgressBar::playerHealthProgress).Required();
    fields.Add("enemyHealthProgress", &BattleProgressBar::enemyHealthProgress).Required();
    fields.Add("shakeScalePower", &BattleProgressBar::shakeScalePower);
    fields.Add("shakePower", &BattleProgressBar::shakePower);
    fields.Add("shakeVibrato", &BattleProgressBar::shakeVibrato).AtLeast(0);
    fields.Add("flashDuration", &BattleProgressBar::flashDuration).AtLeast(0.0f);
}

void BattleProgressBar::SetPlayersIcon() {
    PlayersInfoService& players = Service::PlayersInfo();
    // A missing icon is taken as the sign that the profile has not been set up.
    if (players.PlayerProfileData.profileIcon == nullptr) {
        players.SetupPlayerProfile();
    }
    if (players.EnemyProfileData.profileIcon == nullptr) {
        players.SetupEnemyProfile();
    }
    playerHealthProgress.iconImage->SetSprite(players.PlayerProfileData.profileIcon);
    enemyHealthProgress.iconImage->SetSprite(players.EnemyProfileData.profileIcon);
}

void BattleProgressBar::UpdateHealthProgress(float value, bool isPlayer) {
    const ProgressInfo& side = SideOf(isPlayer);
    // Completed and not just stopped: the flash returns to the colour it started from, so a second
    // hit in mid-flash would otherwise take a paler colour for the bar's own and keep it.
    KillTweens(side.progressImage, Ending::Complete);
    // Two loops lead to white and back, each lasting `flashDuration`, so the default of 0.25 gives
    // half a second. The fill below is done in 0.1 s.
    TweenColor(side.progressImage, kWhite, flashDuration).SetLoops(2, LoopType::Yoyo);
    TweenFill(side.progressImage, value, kFillTime);

    Transform& icon = side.iconImage->GetTransform();
    // Completing a shake brings the picture back to its place. Starting a new one from a displaced
    // position would let it drift with every hit.
    KillTweens(icon, Ending::Complete);
    ShakePosition(icon, Vec3(shakePower), kShakeTime, {.vibrato = shakeVibrato});
    ShakeScale(icon, Vec3(shakeScalePower), kShakeTime);
}

void BattleProgressBar::ShowHealing(float value, bool isPlayer) {
    TweenFill(SideOf(isPlayer).progressImage, value, kFillTime);
}

} // namespace game
