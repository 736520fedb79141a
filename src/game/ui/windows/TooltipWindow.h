#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/ui/Text.h"
#include "game/ui/windows/Window.h"

namespace game {

class TooltipConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<TooltipConfig>& fields);

    float HoldToShowDuration = 0.0f;
    engine::Vec3 TooltipOffset{0.0f}; ///< In screen pixels.
    std::vector<std::string> Tips;
};

/// A bubble beside something on the field, which never leaves the screen.
class TooltipWindow final : public Window {
public:
    static void Describe(engine::Fields<TooltipWindow>& fields);

    /// `ConfigsData::LoadTooltipConfig` must have been awaited.
    void Setup(engine::Transform& target);

    engine::Ref<engine::GameObject> TooltipTarget() const { return _tooltipTarget; }

private:
    static std::string GetTooltipValueText() { return "Example tooltip text"; }
    static engine::Vec3 GetTooltipPosition(const engine::Transform& target);

    void ShiftTooltipPosition();

    engine::Ref<engine::RectTransform> tooltipHolder;
    engine::Ref<engine::RectTransform> tooltipContent;
    engine::Ref<engine::Text> tooltipValueText;

    engine::Ref<engine::GameObject> _tooltipTarget;
};

} // namespace game
