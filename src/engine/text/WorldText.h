#pragma once

#include "engine/render/WorldDrawable.h"
#include "engine/text/TextBlock.h"

namespace engine {

/// A text in its object's xy plane, such as a damage number. Its font size is in units of the world.
class WorldText final : public WorldDrawable, public TextBlock {
public:
    static void Describe(Fields<WorldText>& fields);

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }

    void Draw(DrawList& list, const View& view) override;

    /// What its letters and their outline cover, in its object's units; a sprite, its place on the line.
    Rect Bounds() const;

private:
    Rect Box() const;

    Color color = kWhite;
    Vec2 size{0.0f}; ///< Of the box around the object's position; only wrapping and shrinking need one.
};

} // namespace engine
