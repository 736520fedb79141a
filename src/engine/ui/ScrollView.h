#pragma once

#include "engine/ui/Control.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal, Both };

/// Moves `content` under a finger or the wheel, within the content's parent, which it makes clip. The content coasts
/// when it is flung and springs back from beyond its ends, even with the game paused.
class ScrollView final : public Control {
public:
    static void Describe(Fields<ScrollView>& fields);

    RectTransform& Content() const { return *content; }
    RectTransform& Viewport() const { return RectOf(*content->Parent()); }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. 0 along an axis on which nothing is hidden.
    Vec2 NormalizedPosition() const;

    /// Stops any coasting. The content's layout is brought up to date first, so it may just have been filled.
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Axis axis, float position);

    bool IsMoving() const;

    /// 1 for each axis that scrolls, 0 for the other.
    Vec2 Freedom() const;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame(float deltaTime) override;

    bool OnPointerDown() override;
    bool DragsAlong(Axis axis) const override;
    void OnDragBegin(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override { _isDragged = false; }
    bool OnWheel(Vec2 notches) override;

    /// How much longer the content is than the viewport; negative where it is shorter.
    Vec2 Hidden() const;

    /// From the content's bottom left corner to the viewport's.
    Vec2 Scroll() const;
    void SetScroll(Vec2 scroll);

    /// The nearest scroll that shows nothing beyond the ends. Short content rests where its pivot says.
    Vec2 WithinEnds(Vec2 scroll) const;
    void Stop();

    Ref<RectTransform> content;
    ScrollDirection direction = ScrollDirection::Vertical;

    bool _isDragged = false;

    /// The scroll that the finger would give at the viewport's origin, if the ends did not resist.
    Vec2 _grip{0.0f};
    Vec2 _velocity{0.0f};
    Vec2 _wheelTravel{0.0f};
};

} // namespace engine
