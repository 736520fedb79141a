#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Paint;

/// How a sprite covers a rectangle.
enum class ImageMode {
    Stretch, ///< Sliced, if the sprite has borders.
    Contain, ///< As large as fits, in its own proportions.
    Cover,   ///< In its own proportions, and cropped to the rectangle.
    Tile
};

/// The way in which an image grows with its fill amount. `Clockwise` starts at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise };

/// A sprite, or without one a plain colour.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    Image() { SetCatchesHits(true); }

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* newSprite);

    /// Shown in place of the sprite until it is set to null again.
    void SetStandIn(const Sprite* standIn) { _standIn = standIn; }

    /// How much of it shows, from 0 to 1. A sliced image shrinks and keeps its rounded ends; any other is cut off.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    /// How far the pattern of a tiled image is shifted, in tiles.
    Vec2 TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(Vec2 offset) { _textureOffset = offset; }

    float PreferredLength(Axis axis) const override;
    void Draw(DrawList& list, const Mat4& toScreen, Color inherited) const override;

    /// The same with `paint` in place of its own colour.
    void DrawShape(DrawList& list, const Mat4& toScreen, const Paint& paint) const;

private:
    const Sprite* sprite = nullptr;
    ImageMode mode = ImageMode::Stretch;

    /// Canvas units to a design pixel of the sprite's borders and tiles.
    float spriteScale = 1.0f;
    FillDirection fill = FillDirection::Right;
    float fillAmount = 1.0f;
    bool additive = false;

    const Sprite* _standIn = nullptr;
    Vec2 _textureOffset{0.0f};
};

} // namespace engine
