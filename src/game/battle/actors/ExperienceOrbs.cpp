/*
 * Draws a random spot, height and timings, spawns a pooled orb under the current level, and leaves
 * it to a tween sequence that runs on after the call has returned and ends by handing the orb to
 * the battle.
 */
#include "game/battle/actors/ExperienceOrbs.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSequence.h"
#include "game/battle/BattleService.h"
#include "game/battle/BattleServiceConfig.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/pool/PoolsService.h"
#include "game/frame/tools/VectorExtensions.h"
#include "game/progression/level/LevelContainer.h"
#include "game/progression/level/LevelService.h"

using namespace engine;

namespace game {
namespace {

constexpr Vec2 kStartDelayRange{0.0f, 0.1f};
constexpr float kPopSeconds = 0.05f;
constexpr float kRestingHeight = 0.1f;

} // namespace

void DropExperienceOrb(const Template<>& orbPrefab, Vec3 origin, int unitTeamId) {
    const BattleServiceConfig& config = *ConfigsData::BattleServiceConfig();
    const Ref<Transform> level = Service::Level().CurrentLevelContainer()->GetTransform();

    // One draw to a statement, since the order of operands is the compiler's choice.
    const Vec2 direction = Normalized(Random().InsideUnitCircle());
    // Only the direction comes from the random point. Its length is normalised away, so the
    // configured range alone sets the distance.
    const Vec3 spot = origin + ToXZVector3(direction * FromRange(config.XPAnimationRadiusRange));
    const float height = FromRange(config.XPAnimationInitialYPositionRange);
    const float startDelay = FromRange(kStartDelayRange);
    const float jumpPower = FromRange(config.XPAnimationJumpPowerRange);
    const float jumpSeconds = FromRange(config.XPAnimationJumpDurationRange);
    const float restSeconds = FromRange(config.XPAnimationAfterJumpDelayRange);

    const Ref<Transform> orb =
        Service::Pools()
            .Spawn(orbPrefab, spot + kUp * height, kNoRotation, level, /*worldPositionStays=*/true)
            ->GetTransform();
    // Hides the orb through the start delay and gives the pop a size to grow from, whatever scale
    // an earlier use left.
    orb->SetLocalScale(0.0f);

    // The jump is joined to the pop, so the orb grows to full size in the first 0.05 seconds of
    // its hop.
    StartSequence(level)
        .AppendInterval(startDelay)
        .Append(TweenScale(orb, 1.0f, kPopSeconds).SetEase(Ease::OutBack))
        .Join(TweenJump(orb, spot + kUp * kRestingHeight, jumpPower, 1, jumpSeconds))
        .AppendInterval(restSeconds)
        .AppendCallback([orb, unitTeamId] { Service::Battle().CollectXP(orb, unitTeamId); });
}

} // namespace game
