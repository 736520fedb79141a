#pragma once

#include <map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/tween/Ease.h"

namespace engine {
class UiParticleSystem;
}

namespace game {

enum class HapticType { None, VeryLight, Light, Medium, Strong, VeryStrong, Extreme };

struct HapticData {
    static void Describe(engine::Fields<HapticData>& fields);

    HapticType Type = HapticType::None;
    float Amplitude = 0.0f;
    float Sharpness = 0.0f;
};

/// How the game feels: shakes, punches, the look of damage numbers, and vibration.
class FeedbackConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<FeedbackConfig>& fields);

    std::map<HapticType, HapticData> GetCachedHaptics() const;

    float SkillRollAnimSpeed = 2.0f;

    /// x: the least damage of one hit that shakes the camera. y: the damage that is 1 on the intensity curve.
    engine::Vec2 CastleDamageShakeLimit{0.0f};
    engine::Curve CastleDamageIntensityCurve;
    float ShakeDuration = 0.0f;
    engine::Ease ShakeEase = engine::Ease::Linear;

    float UpgradePunchScale = 0.0f;
    float UpgradeScaleDuration = 0.0f;
    engine::Ease UpgradeScaleEase = engine::Ease::Linear;
    engine::Template<engine::UiParticleSystem> UpgradeFx;

    engine::Color NormalDamageColor = engine::kTransparent;
    engine::Color CriticalDamageColor = engine::kTransparent;
    engine::Color CastleDamageColor = engine::kTransparent;
    int CastleDamageFontSize = 3;
    int NormalDamageFontSize = 3;

private:
    std::vector<HapticData> _haptics;
};

} // namespace game
