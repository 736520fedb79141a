/*
 * Fetches the sequence service from the registry, which throws when none is registered.
 */
#include "game/frame/sequence/SequenceService.h"

namespace game {

SequenceService& Service::Sequence() {
    return Get<SequenceService>();
}

} // namespace game
