#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

class EntityHealthViewSeparator;
class ProgressBar;

/// The colours of one team's health bars.
struct ProgressBarStyleSet {
    static void Describe(engine::Fields<ProgressBarStyleSet>& fields);

    engine::Color colorBarLeft;
    engine::Color colorBarRight;
    engine::Color colorBack;
    engine::Color levelLabelColor;
};

/// The colours and the width of a unit's health bar.
class EntityHealthViewStyle final : public engine::Component {
public:
    static constexpr float DefaultColliderWidth = 3.4f;
    static constexpr float DefaultProgressBarWidth = 2.3f;

    static void Describe(engine::Fields<EntityHealthViewStyle>& fields);

    /// From the leftmost to the rightmost point of them all.
    static float CalculateHorizontalDistance(std::span<const engine::Ref<engine::Collider>> colliders);

    /// `index` is a team's id. Throws `std::out_of_range` if there is no set for it.
    void ApplyStyle(int index);

    void SetWidth(float newWidth);

    engine::Ref<engine::Transform> LevelLabelParent() const { return levelLabelParent; }
    engine::Ref<engine::SpriteRenderer> WidthRoot() const { return widthRoot; }
    engine::Ref<ProgressBar> GetProgressBar() const { return progressBar; }

private:
    std::vector<ProgressBarStyleSet> progressBarStyleSets;
    engine::Ref<engine::SpriteRenderer> fillImage;
    std::vector<engine::Ref<engine::SpriteRenderer>> backImages;
    engine::Ref<engine::WorldText> levelLabel;
    engine::Ref<engine::SpriteRenderer> widthRoot;
    engine::Ref<engine::SpriteRenderer> fillRoot;
    engine::Ref<engine::Transform> levelLabelParent;
    engine::Ref<engine::SpriteRenderer> levelLabelBack; ///< Nothing reads it.
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<EntityHealthViewSeparator> entityHealthViewSeparator;
};

} // namespace game
