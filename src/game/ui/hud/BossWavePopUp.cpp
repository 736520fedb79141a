/*
 * Counts down a life that each showing refills: shown again 0.4 s into a life of 1 s, the banner
 * stays for 1.4 s.
 */
#include "game/ui/hud/BossWavePopUp.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void BossWavePopUp::Describe(Fields<BossWavePopUp>& fields) {
    fields.Add("lifeDuration", &BossWavePopUp::lifeDuration).AtLeast(0.0f);
}

void BossWavePopUp::ShowPopUp() {
    _currentLife = lifeDuration;
    Object().SetActive(true);
}

void BossWavePopUp::OnFrame(float deltaTime) {
    _currentLife -= deltaTime;
    if (_currentLife <= 0.0f) {
        Object().SetActive(false);
    }
}

} // namespace game
