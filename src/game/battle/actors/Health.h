#pragma once

namespace game {

/// A unit's hit points. Once they are gone, neither damage nor healing changes them.
class Health {
public:
    explicit Health(int maxHealth) : _currentHealth(maxHealth), _maxHealth(maxHealth) {}

    int CurrentHealth() const { return _currentHealth; }
    int MaxHealth() const { return _maxHealth; }

    /// From 0 to 1.
    float Percent() const { return static_cast<float>(_currentHealth) / static_cast<float>(_maxHealth); }
    bool IsDead() const { return _currentHealth <= 0; }

    void ApplyDamage(int amount);
    void ApplyHeal(int amount, bool shouldIncreaseMaxHealthWhenFull);
    void Reset() { _currentHealth = _maxHealth; }

    /// Leaves the current hit points as they are.
    void SetMaxHealth(int maxHealth) { _maxHealth = maxHealth; }

    /// `percentage` is from 0 to 1.
    void SetHardPercentage(float percentage);

    /// `healRate` steps a second of `healHPPercent` each, from `healDelay` seconds after the latest damage or attack.
    void SetSelfHealData(int healHPPercent, float healRate, float healDelay);

    /// The hit points that are due now, for the caller to apply.
    int SelfHeal();

    /// Puts off self-healing.
    void AttackListner();

private:
    int _currentHealth;
    int _maxHealth;
    float _lastDamageTime = 0.0f;
    int _healHPPercent = 0;
    float _healRate = 0.0f;
    float _healDelay = 0.0f;
    float _currentTime = 0.0f;
};

} // namespace game
