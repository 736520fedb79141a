/*
 * Copies the haptic presets from the feedback config once, at construction, so the config must be
 * available by then. Each Play looks up its type in that copy.
 */
#include "game/ui/feedback/FeedbackService.h"

#include "engine/platform/Device.h"
#include "game/frame/configs/ConfigsData.h"

using namespace engine;

namespace game {

FeedbackService& Service::Feedbacks() {
    return Get<FeedbackService>();
}

FeedbackService::FeedbackService() : _haptics(ConfigsData::Feedbacks()->GetCachedHaptics()) {}

void FeedbackService::Play(HapticType type) const {
    const auto preset = _haptics.find(type);
    if (type != HapticType::None && preset != _haptics.end()) {
        Device().Vibrate({preset->second.Amplitude, preset->second.Sharpness});
    }
}

} // namespace game
