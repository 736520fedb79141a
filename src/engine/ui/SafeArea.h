#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

/// Anchors its object, whose parent must cover the screen, to the part that no notch or system bar hides.
class SafeArea final : public Component {
public:
    static void Describe(Fields<SafeArea>& fields);

    static Rect GetSafeArea();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnFrame(float /*deltaTime*/) override { Refresh(); }

    void Refresh();

    Ref<RectTransform> _panel;
    Rect LastSafeArea;
    Vec2 _lastScreenSize{0.0f};
};

} // namespace engine
