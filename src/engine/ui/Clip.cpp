/*
 * A clip has no settings, so only a check is registered.
 */
#include "engine/ui/Clip.h"

#include "engine/ui/UiCodecs.h"

namespace engine {

void Clip::Describe(Fields<Clip>& fields) {
    fields.Check(FindMissingRect);
}

} // namespace engine
