/*
 * Lays ticks over a health bar, one for each fixed amount of health. `SetHp` sizes the sprite for
 * the number of ticks, then scales it to the target width and adjusts the tiling to that scale.
 * `SetTargetWidth` therefore has to come before `SetHp` to have an effect.
 */
#include "game/ui/progress_bar/EntityHealthViewSeparator.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace game {

void EntityHealthViewSeparator::Describe(Fields<EntityHealthViewSeparator>& fields) {
    using Self = EntityHealthViewSeparator;
    fields.Add("spriteRenderer", &Self::spriteRenderer);
    fields.Add("hpPerSeparatorAmount", &Self::hpPerSeparatorAmount).AtLeast(0);
    fields.Add("increasedHpPerSeparatorAmount", &Self::increasedHpPerSeparatorAmount);
    fields.Add("tilingX", &Self::tilingX);
    fields.Add("widthPerOneSeparator", &Self::widthPerOneSeparator).Above(0.0f);
    fields.Add("targetWidth", &Self::targetWidth);
    fields.Add("mainPartPixelsAmount", &Self::mainPartPixelsAmount).Above(0);
    fields.Add("separatorPartPixelsAmount", &Self::separatorPartPixelsAmount).Above(0);
}

void EntityHealthViewSeparator::SetHp(int hpAmount) {
    // Whole ticks only: 350 health at 100 each gives 3. Below 100, or with an amount of 0, the
    // width is still that of one tick, which keeps the division by `currentWidth` from dividing by
    // zero.
    const int ticks = hpPerSeparatorAmount != 0 ? hpAmount / hpPerSeparatorAmount : 0;
    currentWidth = widthPerOneSeparator * static_cast<float>(std::max(ticks, 1));
    UpdateWidth(1.0f);
    UpdateTilingBasedOn(targetWidth / currentWidth);
}

void EntityHealthViewSeparator::UpdateWidth(float normalizedValue) {
    spriteRenderer->SetSize({currentWidth * normalizedValue, spriteRenderer->Size().y});
}

void EntityHealthViewSeparator::UpdateTiling(float newTilingX) {
    tilingX = newTilingX;
    spriteRenderer->GetMaterial().SetVector(Material::kTiling, {tilingX, 1.0f, 0.0f, 0.0f});
}

void EntityHealthViewSeparator::UpdateTilingBasedOn(float scaleX) {
    const Vec3 scale = GetTransform().LocalScale();
    GetTransform().SetLocalScale({scaleX, scale.y, scale.z});

    // Cropping cannot widen a tick, so those of a squeezed overlay grow thinner with it.
    const float stretch = std::max(scaleX, 1.0f);
    const float ratio = static_cast<float>(mainPartPixelsAmount) / static_cast<float>(separatorPartPixelsAmount);
    // With 32 and 4 pixels the ratio is 8. A stretch of 1 gives 8 / 8 = 1, the whole tile, and a
    // stretch of 2 gives 16 / 17, which crops the tick to half its share. The divisor stays
    // positive because the stretch is at least 1 and the ratio above 0.
    UpdateTiling(ratio * stretch / ((ratio + 1.0f) * stretch - 1.0f));
}

} // namespace game
