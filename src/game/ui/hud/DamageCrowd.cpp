#include "game/ui/hud/DamageCrowd.h"

#include <map>

#include "engine/async/Scheduler.h"
#include "engine/core/Rect.h"
#include "game/ui/hud/DamageView.h"

using namespace engine;

namespace game {
namespace {

/// How far `rect` must go along y to keep `spacing` from `other`, or else 0. The answer is exact, so that a rectangle
/// moved by it is never found too close again.
float DistanceToClear(const Rect& rect, float ahead, const Rect& other, float spacing) {
    const bool isBeside = rect.max.x + spacing <= other.min.x || other.max.x + spacing <= rect.min.x;
    const float clear = other.max.y + spacing - rect.min.y;
    const bool isBehind = other.min.y >= rect.max.y + ahead + spacing;
    return !isBeside && !isBehind && ahead < clear ? clear : 0.0f;
}

Rect Ahead(const Rect& rect, float distance) {
    return {rect.min + Vec2(0.0f, distance), rect.max + Vec2(0.0f, distance)};
}

} // namespace

DamageCrowd::DamageCrowd()
    // By the late phase the tweens of the frame have moved every number, and the picture is yet to be drawn.
    : _everyFrame(Tasks().Poll(Timing::Late, [this] {
          KeepApart();
          return false;
      })) {}

void DamageCrowd::Join(DamageView& view) {
    Leave(view);
    _views.emplace_back(view);
}

void DamageCrowd::Leave(DamageView& view) {
    std::erase(_views, Ref<DamageView>(view));
}

void DamageCrowd::KeepApart() {
    std::erase_if(_views, [](const Ref<DamageView>& view) { return !view || !view->Object().IsActiveInHierarchy(); });
    // The newest number is where the hit was, and those before it make way along their flight. Numbers of creeps
    // that crowd one spot land as close as those of one creep, so all that fly the same way are kept apart.
    std::map<int, std::vector<Rect>> placedByFlight;
    for (auto each = _views.rbegin(); each != _views.rend(); ++each) {
        DamageView& view = **each;
        std::vector<Rect>& placed = placedByFlight[view.FlyDirection()];
        const Quat facing = view.Facing();
        const Rect footprint = view.Footprint(facing);
        float ahead = 0.0f;
        for (bool isTooClose = true; isTooClose;) {
            isTooClose = false;
            for (const Rect& other : placed) {
                if (const float clear = DistanceToClear(footprint, ahead, other, view.Spacing()); clear > ahead) {
                    ahead = clear;
                    isTooClose = true;
                }
            }
        }
        view.PushAhead(ahead, facing);
        placed.push_back(Ahead(footprint, ahead));
    }
}

} // namespace game
