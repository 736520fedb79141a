/*
 * Registers a graphic's colour and hit switch. The alpha property sets the transparency alone and
 * keeps the rest of the colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiCodecs.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color);
    fields.Add("catchesHits", &Graphic::catchesHits);
    fields.AddProperty("color", &Graphic::SetColor);
    fields.AddProperty<float>("alpha", [](Graphic& graphic, float alpha) { graphic.color.a = alpha; });
    fields.Check(FindMissingRect);
}

} // namespace engine
