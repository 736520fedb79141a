/*
 * Keeps the scroll in the content's position itself: Scroll() reads it there and SetScroll()
 * writes it back. While a drag lasts, OnDrag() places the content from the grip and tracks a
 * velocity; otherwise OnFrame() uses up that velocity and the wheel's remaining travel, and draws
 * any overshoot back to the ends. WithinEnds() defines those ends for all of them, and Stop()
 * cancels both kinds of motion.
 */
#include "engine/ui/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float kCoastingDecay = 2.5f;
constexpr float kBrakingDecay = 30.0f;
constexpr float kSpringRate = 14.0f;
constexpr float kWheelRate = 20.0f;
constexpr float kVelocityMemory = 25.0f;

// Canvas units, and units a second.
constexpr float kNotchLength = 160.0f;
constexpr float kRestingDistance = 0.25f;
constexpr float kRestingSpeed = 10.0f;

/// A tap on content that moves faster than this only stops it.
constexpr float kFlingSpeed = 300.0f;

/// How much of a finger's travel the content follows beyond its ends.
constexpr float kGiveBeyondEnds = 0.35f;

// Unscaled time keeps the view moving while the game is paused. The cap keeps one long frame from
// throwing the content far.
float FrameSeconds() {
    return std::min(Time().UnscaledDeltaTime(), Clock::kMaxDeltaTime);
}

/// What is left after this frame of something that decays at `rate`.
float Remainder(float rate) {
    // Exponential, so that the result does not depend on the frame rate: two frames of 0.01 s
    // leave as much as one of 0.02 s. A rate of 14 leaves about 79% after 1/60 s.
    return std::exp(-rate * FrameSeconds());
}

// Exponential decay only creeps towards zero; this cuts off its tail, so that IsMoving() can
// become false.
Vec2 ZeroBelow(float length, Vec2 vector) {
    return glm::length(vector) < length ? Vec2(0.0f) : vector;
}

} // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Inherit<Control>();
    fields.Add("content", &ScrollView::content);
    fields.Add("direction", &ScrollView::direction);
    fields.Check([](const ScrollView& view) {
        const Ref<Transform> viewport = view.content->Parent();
        const bool isSound = viewport && viewport->IsBelow(view.GetTransform()) && AsRect(*viewport) != nullptr;
        return isSound ? "" : "its content must lie in a rectangle below it";
    });
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 hidden = Hidden();
    const Vec2 scroll = Scroll();
    // Where the content fits, the hidden length is zero or negative and must not be a divisor.
    return {hidden.x > 0.0f ? scroll.x / hidden.x : 0.0f, hidden.y > 0.0f ? scroll.y / hidden.y : 0.0f};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(kHorizontal, position.x);
    SetNormalizedPosition(kVertical, position.y);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    SettleLayoutsBelow(GetTransform());
    Stop();
    Vec2 scroll = Scroll();
    // With 600 units hidden, 0.5 gives a scroll of 300. Positions outside 0 to 1 are held at the
    // ends, and the other axis keeps its scroll, though Stop() has ended its motion too.
    scroll[axis] = WithinEnds(Hidden() * position)[axis];
    SetScroll(scroll);
}

bool ScrollView::IsMoving() const {
    // An axis that does not scroll is masked out, since SetScroll() could never correct an offset
    // there and the view would never come to rest.
    const Vec2 overshoot = (Scroll() - WithinEnds(Scroll())) * Freedom();
    return _isDragged || _velocity != Vec2(0.0f) || _wheelTravel != Vec2(0.0f) ||
           glm::length(overshoot) >= kRestingDistance;
}

void ScrollView::OnCreate() {
    if (GameObject& viewport = Viewport().Object(); !viewport.GetComponent<Clip>()) {
        viewport.AddComponent<Clip>();
    }
}

void ScrollView::OnDisable() {
    Control::OnDisable();
    Stop();
}

void ScrollView::OnFrame(float /*deltaTime*/) {
    if (_isDragged || !IsMoving()) {
        return;
    }
    // The part of the wheel's travel that falls to this frame: of 160 units, about 45 at 1/60 s.
    // Once less than the resting distance would remain, the step takes all of it.
    const Vec2 wheelStep = _wheelTravel - ZeroBelow(kRestingDistance, _wheelTravel * Remainder(kWheelRate));
    _wheelTravel -= wheelStep;

    const Vec2 scroll = Scroll() + _velocity * FrameSeconds() + wheelStep;
    const Vec2 overshoot = scroll - WithinEnds(scroll);
    for (const Axis axis : {kHorizontal, kVertical}) {
        // Each axis brakes by itself, so hitting the end of one does not slow the other.
        _velocity[axis] *= Remainder(overshoot[axis] != 0.0f ? kBrakingDecay : kCoastingDecay);
    }
    _velocity = ZeroBelow(kRestingSpeed, _velocity);
    // Only the overshoot shrinks; the part within the ends is kept as it is. The last quarter of a
    // unit is dropped, which lands the content exactly on its end.
    SetScroll(WithinEnds(scroll) + ZeroBelow(kRestingDistance, overshoot * Remainder(kSpringRate)));
}

bool ScrollView::OnPointerDown() {
    // Must be read before Stop() clears the velocity.
    const bool wasFlung = glm::length(_velocity) > kFlingSpeed;
    Stop();
    return wasFlung;
}

bool ScrollView::DragsAlong(Axis axis) const {
    return Freedom()[axis] != 0.0f;
}

void ScrollView::OnDragBegin(Vec2 point) {
    _isDragged = true;
    // Undoes the resistance that OnDrag() applies, so content caught beyond its end does not jump:
    // an overshoot of 35 counts as 100 in the grip, which OnDrag() turns back into 35.
    _grip = Lerp(WithinEnds(Scroll()), Scroll(), 1.0f / kGiveBeyondEnds) + Viewport().ScreenToLocal(point);
}

void ScrollView::OnDrag(Vec2 point) {
    const Vec2 before = Scroll();
    const Vec2 wanted = _grip - Viewport().ScreenToLocal(point);
    SetScroll(Lerp(WithinEnds(wanted), wanted, kGiveBeyondEnds));
    // A frame without duration gives no speed and would divide by zero.
    if (FrameSeconds() > 0.0f) {
        // A running average: at 1/60 s the old velocity keeps about 66% of the weight, so a single
        // jerky move hardly sets the speed of the fling.
        _velocity = Lerp((Scroll() - before) / FrameSeconds(), _velocity, Remainder(kVelocityMemory));
    }
}

bool ScrollView::OnWheel(Vec2 notches) {
    const Ref<Transform> parent = GetTransform().Parent();
    const bool isOutermost = !parent || !parent->Object().GetComponentInParent<ScrollView>();
    // A notch of y = -1, which moves a vertical view down by 160 units, moves this one right by
    // 160. Within another scroll view the vertical wheel is not converted, so Freedom() cancels it
    // and the method returns false.
    if (direction == ScrollDirection::Horizontal && isOutermost) {
        // Most mice have only the one wheel.
        notches.x -= notches.y;
    }
    const Vec2 travel = notches * Freedom() * kNotchLength;
    if (travel == Vec2(0.0f)) {
        return false;
    }
    _velocity = Vec2(0.0f);
    // Adds to the travel still pending but cuts the sum at the ends: at 580 of 600, a notch of 160
    // leaves 20. Any overshoot is left to the spring. The wheel counts as used even when no travel
    // remains.
    _wheelTravel = (WithinEnds(Scroll() + _wheelTravel + travel) - WithinEnds(Scroll())) * Freedom();
    return true;
}

Vec2 ScrollView::Freedom() const {
    return {direction != ScrollDirection::Vertical, direction != ScrollDirection::Horizontal};
}

Vec2 ScrollView::Hidden() const {
    // The content's scale is applied because the viewport's size is in the parent's units.
    return content->Size() * Vec2(content->LocalScale()) - Viewport().Size();
}

Vec2 ScrollView::Scroll() const {
    const Vec2 corner = Vec2(content->LocalPosition()) + content->LocalRect().min * Vec2(content->LocalScale());
    return Viewport().LocalRect().min - corner;
}

void ScrollView::SetScroll(Vec2 scroll) {
    // The content moves against the scroll: going from 100 to 150 shifts it by -50.
    content->SetAnchoredPosition(content->AnchoredPosition() + (Scroll() - scroll) * Freedom());
}

Vec2 ScrollView::WithinEnds(Vec2 scroll) const {
    const Vec2 hidden = Hidden();
    // Zero for content longer than the viewport, which then ranges from 0 to the hidden length.
    // Content 100 shorter with its pivot at 1 gets -100 for both bounds, so it rests against the
    // top or right.
    const Vec2 slack = glm::min(hidden, 0.0f) * content->Pivot();
    return glm::clamp(scroll, slack, slack + glm::max(hidden, 0.0f));
}

void ScrollView::Stop() {
    _velocity = _wheelTravel = Vec2(0.0f);
}

} // namespace engine
