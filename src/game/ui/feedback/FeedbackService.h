#pragma once

#include "game/frame/services/Service.h"
#include "game/ui/feedback/FeedbackConfig.h"

namespace game {

/// Makes the device vibrate.
class FeedbackService final : public IService {
public:
    FeedbackService();

    /// Does nothing for `None`, or for a type without a preset.
    void Play(HapticType type) const;

private:
    std::map<HapticType, HapticData> _haptics;
};

} // namespace game
