/*
 * Clamps damage and healing, and holds self-healing back behind two clock times, the end of the
 * delay after a hit and the moment of the next step; SelfHeal reports the amount but does not
 * apply it.
 */
#include "game/battle/actors/Health.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"

using namespace engine;

namespace game {

void Health::ApplyDamage(int amount) {
    if (!IsDead()) {
        AttackListner();
        _currentHealth = std::max(_currentHealth - amount, 0);
    }
}

void Health::ApplyHeal(int amount, bool shouldIncreaseMaxHealthWhenFull) {
    if (IsDead()) {
        return;
    }
    // With 90 of 100 left, a heal of 20 gives 110 of 110 if the maximum may grow, else 100 of 100.
    const int healed = _currentHealth + amount;
    if (shouldIncreaseMaxHealthWhenFull) {
        _maxHealth = std::max(_maxHealth, healed);
    }
    _currentHealth = std::min(healed, _maxHealth);
}

void Health::SetHardPercentage(float percentage) {
    _currentHealth = RoundHalfToEven(static_cast<float>(_maxHealth) * percentage);
}

void Health::SetSelfHealData(int healHPPercent, float healRate, float healDelay) {
    _healHPPercent = healHPPercent;
    _healRate = healRate;
    _healDelay = healDelay;
}

int Health::SelfHeal() {
    const float now = Time().Now();
    if (_healRate <= 0.0f || _currentHealth >= _maxHealth || _lastDamageTime >= now || _currentTime >= now) {
        return 0;
    }
    _currentTime = now + 1.0f / _healRate;
    // Rounded down: 5 percent of 250 gives 12, and 1 percent of 50 gives 0.
    return FloorToInt(static_cast<float>(_healHPPercent) / 100.0f * static_cast<float>(_maxHealth));
}

void Health::AttackListner() {
    _lastDamageTime = Time().Now() + _healDelay;
}

} // namespace game
