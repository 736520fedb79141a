/*
 * Resolves the event bus by its class through the service lookup.
 */
#include "game/frame/events/GlobalEventService.h"

namespace game {

GlobalEventService& Service::GlobalEvent() {
    return Get<GlobalEventService>();
}

} // namespace game
