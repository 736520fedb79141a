#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The ticks on a unit's health bar. Its tiled sprite is a plain part followed by a tick, and is stretched over the
/// bar; the tiling then crops each tile so that a tick keeps its width however far it is stretched.
class EntityHealthViewSeparator final : public engine::Component {
public:
    static void Describe(engine::Fields<EntityHealthViewSeparator>& fields);

    /// The unit's maximum.
    void SetHp(int hpAmount);

    void UpdateWidth(float normalizedValue);
    void UpdateTiling(float newTilingX);
    void UpdateTilingBasedOn(float scaleX);

    /// The width to cover from the next `SetHp` on.
    void SetTargetWidth(float width) { targetWidth = width; }

private:
    void OnCreate() override { UpdateTiling(tilingX); }

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    int hpPerSeparatorAmount = 100;
    int increasedHpPerSeparatorAmount = 250; ///< Nothing reads it.
    float tilingX = 1.0f;
    float widthPerOneSeparator = 0.32f;
    float targetWidth = 10.0f;
    int mainPartPixelsAmount = 32;
    int separatorPartPixelsAmount = 4;

    float currentWidth = 0.0f;
};

} // namespace game
