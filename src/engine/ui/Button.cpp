/*
 * Runs a button's click and works out how it looks while held, let go or locked. A click passes
 * through Act, then the onClick operations, then Clicked. OnHeldChanged notes the moment of
 * release, Depth turns that into a sink depth, and GetLook turns the depth into a warp and a tint.
 */
#include "engine/ui/Button.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"

namespace engine {
namespace {

constexpr double kRiseSeconds = 0.12;

} // namespace

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Control>();
    fields.Add("onClick", &Button::onClick);
    fields.Add("pressedScale", &Button::pressedScale).Above(0.0f);
    fields.Add("sink", &Button::sink);
    fields.Add("pressedTint", &Button::pressedTint);
    fields.Add("disabledSprite", &Button::disabledSprite).Optional();
    fields.Add("face", &Button::face).Optional();
    fields.Add("disabledTint", &Button::disabledTint);
}

void Button::Click() {
    Act();
    for (const Operation& operation : onClick) {
        operation();
    }
    Clicked.Raise();
}

Look Button::GetLook() const {
    Look look;
    // With a disabledSprite there is no tint, because OnInteractableChanged swaps the picture
    // instead.
    if (!IsInteractable() && disabledSprite == nullptr) {
        look.tint = disabledTint;
    }
    if (const float depth = Depth(); depth > 0.0f) {
        const Vec3 center(GetRect().ScreenRect().Center(), 0.0f);
        const Vec3 drop = kUp * (sink * depth * std::abs(GetRect().WorldScale().y));
        const float shrink = Lerp(1.0f, pressedScale, depth);
        // Scales about the centre: a point p lands on shrink * p + center * (1 - shrink), so the
        // centre itself moves only by the drop.
        look.warp = glm::scale(glm::translate(Mat4(1.0f), center * (1.0f - shrink) - drop), Vec3(shrink));
        look.tint = look.tint * Lerp(kWhite, pressedTint, depth);
    }
    return look;
}

void Button::OnInteractableChanged() {
    const Ref<Image> image = face ? face : Object().GetComponent<Image>();
    if (image && disabledSprite != nullptr) {
        image->SetStandIn(IsInteractable() ? nullptr : disabledSprite);
    }
}

void Button::OnHeldChanged(bool isHeld) {
    // Only a change from held to not held starts the rise.
    if (std::exchange(_isHeld, isHeld) && !isHeld) {
        _releaseTime = Time().Now(TimeBase::Unscaled);
    }
}

float Button::Depth() const {
    if (_isHeld) {
        return 1.0f;
    }
    // Before the first release, _releaseTime is so low that the cap applies and the depth is 0.
    // Halfway, at 0.06 s, remaining is 0.5 and the depth 0.25.
    const double sinceRelease = std::min(Time().Now(TimeBase::Unscaled) - _releaseTime, kRiseSeconds);
    const auto remaining = static_cast<float>(1.0 - sinceRelease / kRiseSeconds);
    return remaining * remaining;
}

} // namespace engine
