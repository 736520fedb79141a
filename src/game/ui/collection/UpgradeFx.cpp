/*
 * Borrows a particle effect from the pool, places and plays it, then hands it back along with its
 * duration. With no effect configured it returns before it touches the pool.
 */
#include "game/ui/collection/UpgradeFx.h"

#include "engine/particles/UiParticleSystem.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/pool/PoolsService.h"
#include "game/ui/feedback/FeedbackConfig.h"

using namespace engine;

namespace game {

void PlayUpgradeFx(Transform& parent, const RectTransform& place) {
    const Template<UiParticleSystem>& prefab = ConfigsData::Feedbacks()->UpgradeFx;
    if (!prefab) {
        return;
    }
    const Ref<UiParticleSystem> effect = Service::Pools().Spawn(prefab, parent);
    effect->GetRect().SetAnchoredPosition(place.AnchoredPosition());
    effect->Play();
    // The duration goes with the despawn request because Play has only just begun.
    Service::Pools().Despawn(effect, effect->Duration());
}

} // namespace game
