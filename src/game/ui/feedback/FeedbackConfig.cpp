/*
 * Binds the feedback settings to their named fields, with the limits that their values must keep,
 * and turns the list of haptics into a lookup by type. The check for duplicates relies on that
 * same lookup.
 */
#include "game/ui/feedback/FeedbackConfig.h"

#include "engine/assets/Fields.h"
#include "engine/particles/UiParticleSystem.h"

using namespace engine;

namespace game {

void HapticData::Describe(Fields<HapticData>& fields) {
    fields.Add("Type", &HapticData::Type).Required();
    fields.Add("Amplitude", &HapticData::Amplitude).Between(0.0f, 1.0f);
    fields.Add("Sharpness", &HapticData::Sharpness).Between(0.0f, 1.0f);
}

void FeedbackConfig::Describe(Fields<FeedbackConfig>& fields) {
    fields.Add("SkillRollAnimSpeed", &FeedbackConfig::SkillRollAnimSpeed).Above(0.0f);
    // Only y is checked, as the damage is divided by it; x is a plain threshold.
    fields.Add("CastleDamageShakeLimit", &FeedbackConfig::CastleDamageShakeLimit)
        .Check([](const Vec2& limit) { return limit.y > 0.0f; }, "its divisor must be above 0");
    fields.Add("CastleDamageIntensityCurve", &FeedbackConfig::CastleDamageIntensityCurve);
    fields.Add("ShakeDuration", &FeedbackConfig::ShakeDuration).AtLeast(0.0f);
    fields.Add("ShakeEase", &FeedbackConfig::ShakeEase);
    fields.Add("UpgradePunchScale", &FeedbackConfig::UpgradePunchScale);
    fields.Add("UpgradeScaleDuration", &FeedbackConfig::UpgradeScaleDuration).AtLeast(0.0f);
    fields.Add("UpgradeScaleEase", &FeedbackConfig::UpgradeScaleEase);
    // May be left out, since PlayUpgradeFx returns early without it.
    fields.Add("UpgradeFx", &FeedbackConfig::UpgradeFx).Optional();
    fields.Add("NormalDamageColor", &FeedbackConfig::NormalDamageColor);
    fields.Add("CriticalDamageColor", &FeedbackConfig::CriticalDamageColor);
    fields.Add("CastleDamageColor", &FeedbackConfig::CastleDamageColor);
    fields.Add("CastleDamageFontSize", &FeedbackConfig::CastleDamageFontSize).Above(0);
    fields.Add("NormalDamageFontSize", &FeedbackConfig::NormalDamageFontSize).Above(0);
    fields.Add("haptics", &FeedbackConfig::_haptics);
    // The map holds one entry for each Type, so a repeated one makes it smaller than the list:
    // three haptics of which two are Light give two entries, and 2 < 3 reports the error.
    fields.Check([](const FeedbackConfig& config) {
        return config.GetCachedHaptics().size() < config._haptics.size() ? "two haptics have one Type" : "";
    });
}

std::map<HapticType, HapticData> FeedbackConfig::GetCachedHaptics() const {
    std::map<HapticType, HapticData> byType;
    for (const HapticData& haptic : _haptics) {
        // emplace leaves an existing key alone, so the first haptic of a Type wins.
        byType.emplace(haptic.Type, haptic);
    }
    return byType;
}

} // namespace game
