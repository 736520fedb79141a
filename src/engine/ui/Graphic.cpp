#include "engine/ui/Graphic.h"

#include "engine/ui/UiCodecs.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color);
    fields.Add("catchesHits", &Graphic::catchesHits);
    fields.Check(FindMissingRect);
}

} // namespace engine
