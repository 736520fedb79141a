#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

/// Anchors its object, whose parent must cover the screen, to the part that no notch or system bar hides.
class SafeArea final : public Component {
public:
    static void Describe(Fields<SafeArea>& fields);

private:
    void OnEnable() override { Apply(); }
    void OnFrame(float /*deltaTime*/) override { Apply(); }

    void Apply();
};

} // namespace engine
