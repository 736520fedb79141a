#pragma once

#include "game/ui/progress_bar/EntityHealthViewStyle.h"

namespace game {

/// Keeps the health bar below it out of sight until its unit is hurt.
class EntityHealthView final : public engine::Component {
public:
    static void Describe(engine::Fields<EntityHealthView>& fields);

    /// Centres it on its parent, left to right.
    static void SetNewRectTransformValues(engine::Transform& transform);

    /// Reveals the bar, unless the health is full.
    void UpdateView(float health01);

    /// Fills the bar.
    void UpdateProgressBar();

    /// Does nothing once the frame shows.
    void SetInitialWidth();

    engine::Ref<engine::Transform> LevelLabelParent() const { return entityHealthViewStyle->LevelLabelParent(); }
    engine::Ref<engine::SpriteRenderer> WidthRoot() const { return entityHealthViewStyle->WidthRoot(); }
    engine::Ref<ProgressBar> GetProgressBar() const { return entityHealthViewStyle->GetProgressBar(); }

private:
    void OnCreate() override;

    float initialWidth = 0.0f;

    engine::Ref<EntityHealthViewStyle> entityHealthViewStyle;
};

} // namespace game
