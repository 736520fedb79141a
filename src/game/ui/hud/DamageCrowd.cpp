#include "game/ui/hud/DamageCrowd.h"

#include <limits>
#include <map>

#include "engine/async/Scheduler.h"
#include "engine/core/Clock.h"
#include "engine/core/Rect.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/ui/hud/DamageView.h"
#include "game/ui/screens/GameplayWindow.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

/// The time, in seconds, in which a number that makes way covers most of it.
constexpr float kEasing = 0.02f;

/// Where a quad's edges cross the upright line at `x`, the lowest and the highest. The line must meet it.
Vec2 SpanAt(const NumberQuad& quad, float x) {
    Vec2 span(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 from = quad[i];
        const Vec2 to = quad[(i + 1) % quad.size()];
        if (x < std::min(from.x, to.x) || x > std::max(from.x, to.x)) {
            continue;
        }
        const float y =
            from.x == to.x ? std::max(from.y, to.y) : glm::mix(from.y, to.y, (x - from.x) / (to.x - from.x));
        const float other = from.x == to.x ? std::min(from.y, to.y) : y;
        span = {std::min(span.x, std::min(y, other)), std::max(span.y, std::max(y, other))};
    }
    return span;
}

Vec2 Across(const NumberQuad& quad) {
    const auto [left, right] = std::ranges::minmax(quad, {}, &Vec2::x);
    return {left.x, right.x};
}

/// How far `quad` must go along y to keep `spacing` from `other`, or else 0: upright distances are measured where
/// the two stand over each other. The answer is exact, so that a quad moved by it is never found too close again.
float DistanceToClear(const NumberQuad& quad, float ahead, const NumberQuad& other, float spacing) {
    const Vec2 mine = Across(quad);
    const Vec2 theirs = Across(other);
    if (mine.y + spacing <= theirs.x || theirs.y + spacing <= mine.x) {
        return 0.0f;
    }
    // The differences of the two outlines are straight between corners, so the corners and the ends of the common
    // stretch tell the most. Quads that are closer than the spacing at their sides are measured at their near sides.
    const float from = std::max(mine.x, theirs.x);
    const float to = std::min(mine.y, theirs.y);
    float clear = std::numeric_limits<float>::lowest();
    float gapAhead = std::numeric_limits<float>::max();
    const auto measure = [&](float x) {
        const Vec2 at = SpanAt(quad, std::clamp(x, mine.x, mine.y));
        const Vec2 over = SpanAt(other, std::clamp(x, theirs.x, theirs.y));
        clear = std::max(clear, over.y + spacing - at.x);
        gapAhead = std::min(gapAhead, over.x - at.y);
    };
    if (from > to) {
        measure((from + to) * 0.5f);
    } else {
        measure(from);
        measure(to);
        for (const NumberQuad* each : {&quad, &other}) {
            for (const Vec2& corner : *each) {
                if (corner.x > from && corner.x < to) {
                    measure(corner.x);
                }
            }
        }
    }
    const bool isBehind = gapAhead >= ahead + spacing;
    return !isBehind && ahead < clear ? clear : 0.0f;
}

/// The least distance from `ahead` on that keeps `quad` `spacing` clear of all of `placed`.
float ClearOf(const NumberQuad& quad, float ahead, const std::vector<NumberQuad>& placed, float spacing) {
    for (bool isTooClose = true; isTooClose;) {
        isTooClose = false;
        for (const NumberQuad& other : placed) {
            if (const float clear = DistanceToClear(quad, ahead, other, spacing); clear > ahead) {
                ahead = clear;
                isTooClose = true;
            }
        }
    }
    return ahead;
}

/// The part of the screen where the field shows: below the header of the battle and above its dock, if it is open.
Rect FieldOnScreen() {
    if (const Ref<GameplayWindow> hud = Service::UI().TryGetWindow<GameplayWindow>()) {
        return hud->FieldOnScreen();
    }
    return Rect::FromSize(Vec2(0.0f), Vec2(Screen().Size()));
}

/// How far along `along` the world that `field` shows reaches.
float Reach(const Camera& camera, const Rect& field, const Vec3& along) {
    float reach = std::numeric_limits<float>::lowest();
    for (const Vec2& corner : {field.min, field.max, Vec2(field.min.x, field.max.y), Vec2(field.max.x, field.min.y)}) {
        reach = std::max(reach, glm::dot(camera.ScreenToWorld(Vec3(corner, 0.0f)), along));
    }
    return reach;
}

NumberQuad Ahead(NumberQuad quad, float distance) {
    for (Vec2& corner : quad) {
        corner.y += distance;
    }
    return quad;
}

float Front(const NumberQuad& quad) {
    return std::ranges::max(quad, {}, &Vec2::y).y;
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
    const Ref<Camera> camera = Camera::Main();
    const Rect field = camera ? FieldOnScreen() : Rect{};
    const float deltaTime = Time().DeltaTime();
    // The newest number is where the hit was, and those before it make way along their flight. Numbers of creeps
    // that crowd one spot land as close as those of one creep, so all that fly the same way are kept apart.
    struct Placed {
        std::vector<NumberQuad> standing;
        std::vector<NumberQuad> popped;
    };
    std::map<int, Placed> placedByFlight;
    for (auto each = _views.rbegin(); each != _views.rend(); ++each) {
        DamageView& view = **each;
        if (view.IsLeaving()) {
            continue;
        }
        Placed& placed = placedByFlight[view.FlyDirection()];
        const Quat facing = view.Facing();
        const NumberQuad footprint = view.Footprint(facing);
        // A number never comes back along its flight, and makes way no faster than it flies, within its room and
        // the field. One that would have to go further leaves instead.
        const float pushed = view.PushedAhead();
        const float needed = ClearOf(footprint, pushed, placed.standing, view.Spacing());
        float room = std::min(pushed + view.FarthestFlightIn(deltaTime), view.MaxPush());
        if (camera) {
            const Vec3 along = facing * kUp * static_cast<float>(view.FlyDirection());
            room = std::min(room, Reach(*camera, field, along) - view.Spacing() - Front(footprint));
        }
        if (needed > pushed && needed > room) {
            view.Leave();
            continue;
        }
        // It makes way for a newer number as that will be when it has popped in, and eases into it, so that it is
        // not shoved.
        const float wanted = ClearOf(footprint, needed, placed.popped, view.Spacing() * 2.0f);
        const float eased = pushed + (wanted - pushed) * (1.0f - std::exp(-deltaTime / kEasing));
        const float ahead = std::clamp(eased, needed, std::max(needed, room));
        view.PushAhead(ahead, facing);
        placed.standing.push_back(Ahead(footprint, ahead));
        placed.popped.push_back(Ahead(view.PoppedFootprint(facing), ahead));
    }
}

} // namespace game
