/*
 * Makes an interface element hop by stepping a height and a velocity each frame and adding the
 * height to its resting position. Each landing damps the speed, and once a hop gets too weak the
 * bounce starts over at full height, until `StopBounce` puts the element back.
 */
#include "game/ui/tweens/UIBounce.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace game {
namespace {

constexpr float kRestingSpeed = 0.1f;

} // namespace

void UIBounce::Describe(Fields<UIBounce>& fields) {
    fields.Add("bounceHeight", &UIBounce::bounceHeight).AtLeast(0.0f);
    fields.Add("bounceSpeed", &UIBounce::bounceSpeed).AtLeast(0.0f);
    fields.Add("gravity", &UIBounce::gravity).AtLeast(0.0f);
    fields.Add("bounceDamping", &UIBounce::bounceDamping).Between(0.0f, 1.0f);
    fields.Add("autoStart", &UIBounce::autoStart);
    fields.AddOperation("StartBounce", &UIBounce::StartBounce);
    fields.AddOperation("StopBounce", &UIBounce::StopBounce);
}

void UIBounce::StartBounce() {
    if (rectTransform) {
        isActive = true;
        currentHeight = 0.0f;
        // The peak is the squared speed over twice the pull, so `bounceSpeed` cancels out: it
        // quickens hops without raising them. At gravity 1000 and height 50, the launch speed is
        // about 316.
        currentVelocity = std::sqrt(2.0f * gravity * bounceHeight * bounceSpeed);
    }
}

void UIBounce::StopBounce() {
    isActive = false;
    if (rectTransform) {
        rectTransform->SetAnchoredPosition(originalPosition);
    }
}

void UIBounce::SetBounceParameters(float height, float speed, float damping) {
    // The new height counts from the next launch, but speed and damping already act on the current
    // hop.
    bounceHeight = height;
    bounceSpeed = speed;
    bounceDamping = damping;
}

void UIBounce::OnFirstRun() {
    rectTransform = AsRect(GetTransform());
    if (!rectTransform) {
        Log().Error("UIBounce requires a RectTransform component!");
        return;
    }
    originalPosition = rectTransform->AnchoredPosition();
    if (autoStart) {
        StartBounce();
    }
}

void UIBounce::OnFrame(float deltaTime) {
    // A frame without time must not get through: right after a launch the height is still 0, and
    // it would be taken for a landing.
    if (!isActive || deltaTime == 0.0f) {
        return;
    }
    const float pull = gravity * bounceSpeed * deltaTime;
    currentHeight += currentVelocity * deltaTime;
    currentVelocity -= pull;
    if (currentHeight <= 0.0f) {
        currentHeight = 0.0f;
        currentVelocity *= -bounceDamping;
        // Stepping adds a little speed to every hop, so the hops never die down below a few frames' pull.
        if (std::abs(currentVelocity) < std::max(kRestingSpeed, 2.0f * pull / (1.0f - bounceDamping))) {
            // With damping 0.5 and a pull of 10 the limit is 40, so landing at 60 rebounds at 30
            // and launches afresh.
            StartBounce();
        }
    }
    rectTransform->SetAnchoredPosition(originalPosition + Vec2(0.0f, currentHeight));
}

} // namespace game
