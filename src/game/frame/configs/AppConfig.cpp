/*
 * Ties the field names of an `AppConfig` asset to its members; none is marked as required, unlike
 * the fields of `RarityColorData`.
 */
#include "game/frame/configs/AppConfig.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void AppConfig::Describe(Fields<AppConfig>& fields) {
    fields.Add("TargetFrameRate", &AppConfig::TargetFrameRate);
    fields.Add("ScreenSleepTimeout", &AppConfig::ScreenSleepTimeout);
    fields.Add("AllowMultitouch", &AppConfig::AllowMultitouch);
    fields.Add("PrivacyPolicyAddress", &AppConfig::PrivacyPolicyAddress);
}

} // namespace game
