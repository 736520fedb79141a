#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A text in its object's rectangle. Its font size is in canvas units.
class Text final : public Graphic, public TextBlock {
public:
    static void Describe(Fields<Text>& fields);

    float PreferredLength(Axis axis) const override;
    void Draw(DrawList& list, const Mat4& toScreen, Color inherited) const override;

private:
    void OnMeasureChanged() override { GetRect().InvalidateLayout(); }
};

} // namespace engine
