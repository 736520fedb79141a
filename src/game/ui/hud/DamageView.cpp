/*
 * Runs a damage number through its life: a tween sequence pops it in, flies it and fades it out,
 * and the last step gives it back through UIService. The tweens move `movingRoot` in local space,
 * while pushes move the component's own transform, so neither overwrites the other. OnSpawn must
 * run before Setup(flyDirection), which takes the current pose as the rest pose. Leave swaps the
 * running sequence for the closing fade alone.
 */
#include "game/ui/hud/DamageView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/ui/feedback/FeedbackConfig.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

constexpr int kMaxTilt = 30;
constexpr float kPoppedScale = 1.25f;

} // namespace

void DamageView::Describe(Fields<DamageView>& fields) {
    fields.Add("movingRoot", &DamageView::movingRoot);
    fields.Add("punchRoot", &DamageView::punchRoot);
    fields.Add("numberText", &DamageView::numberText);
    fields.Add("flyPunchScaleDuration", &DamageView::flyPunchScaleDuration).AtLeast(0.0f);
    fields.Add("flyPunchScaleCurve", &DamageView::flyPunchScaleCurve);
    fields.Add("flyTime", &DamageView::flyTime).AtLeast(0.0f);
    fields.Add("flyDistance", &DamageView::flyDistance);
    fields.Add("flyMoveCurve", &DamageView::flyMoveCurve);
    fields.Add("fadeTime", &DamageView::fadeTime).AtLeast(0.0f);
    fields.Add("endSize", &DamageView::endSize).AtLeast(0.0f);
    fields.Add("randomPos", &DamageView::randomPos).AtLeast(0.0f);
    fields.Add("spacing", &DamageView::spacing).AtLeast(0.0f);
    fields.Add("maxPush", &DamageView::maxPush).AtLeast(0.0f);
    fields.Add("hideTweenDelay", &DamageView::hideTweenDelay);
    fields.Add("punchAnimationParams", &DamageView::punchAnimationParams);
}

void DamageView::Setup(Ref<Transform> damageReceiver) {
    _damageReceiver = damageReceiver;
    const float x = Tweens().LooksRandom().Range(-randomPos, randomPos);
    const float y = Tweens().LooksRandom().Range(-randomPos, randomPos);
    GetTransform().SetParent(damageReceiver);
    GetTransform().SetLocalPosition({x, y, 0.0f});
}

void DamageView::Setup(int flyDirection) {
    // Must precede Fly, which takes the start and the end of the flight from the remembered
    // position.
    RememberRest();
    _flyDirection = flyDirection;
    _shownAt = Time().Now();
    // An earlier sequence left running would move the same transforms and despawn the number
    // midway through the new flight.
    _sequence.Kill();
    _sequence = StartSequence(this).KeepWhenComplete().Append(Fly(flyDirection));
    _sequence.Append(Vanish());
}

void DamageView::ShowDamage(int damage) {
    if (damage == 0) {
        return;
    }
    movingRoot->SetLocalScale(1.0f);
    currentDamage = damage;
    numberText->SetText(fmt::format("{0}", currentDamage));
}

void DamageView::SetTextColor(Color color) {
    numberText->SetColor(color);
}

void DamageView::SetTextFont(float size) {
    numberText->SetFontSize(size);
}

void DamageView::Despawn() {
    // Callers may have changed the font size, so it goes back to normal before the view is reused.
    SetTextFont(static_cast<float>(ConfigsData::Feedbacks()->NormalDamageFontSize));
    Service::UI().HideDamage(*this);
}

NumberQuad DamageView::Footprint(const Quat& facing) const {
    return FootprintOf(numberText->GetTransform().LocalToWorld(), facing);
}

NumberQuad DamageView::PoppedFootprint(const Quat& facing) const {
    // Once the pop is over the real transform will do, and it also follows the shrinking during
    // the flight.
    if (Time().Now() - _shownAt >= flyPunchScaleDuration) {
        return Footprint(facing);
    }
    const Transform& number = numberText->GetTransform();
    // The number's own local matrix with its scale replaced by the popped one, so position and
    // tilt stay as they are now.
    const Mat4 popped = number.Parent()->LocalToWorld() * glm::translate(Mat4(1.0f), number.LocalPosition()) *
                        glm::mat4_cast(number.LocalRotation()) * glm::scale(Mat4(1.0f), Vec3(kPoppedScale));
    return FootprintOf(popped, facing);
}

NumberQuad DamageView::FootprintOf(const Mat4& toWorld, const Quat& facing) const {
    const Rect bounds = numberText->Bounds();
    const Vec3 across = facing * kRight;
    // Flipped for a number that flies down, so that y grows along the flight either way.
    const Vec3 along = facing * kUp * static_cast<float>(_flyDirection);
    NumberQuad quad;
    const NumberQuad corners{bounds.min, Vec2(bounds.max.x, bounds.min.y), bounds.max,
                             Vec2(bounds.min.x, bounds.max.y)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 point(toWorld * Vec4(corners[i], 0.0f, 1.0f));
        // The transform already includes the push; taking it off leaves the place that the tweens
        // alone give.
        quad[i] = Vec2(glm::dot(point, across), glm::dot(point, along) - _pushedAhead);
    }
    return quad;
}

void DamageView::PushAhead(float distance, const Quat& facing) {
    const Vec3 along = facing * kUp * static_cast<float>(_flyDirection);
    // Moves by the difference only, so repeated calls do not add up: going from 0.2 to 0.3 moves
    // it 0.1.
    GetTransform().SetPosition(GetTransform().Position() + along * (distance - _pushedAhead));
    _pushedAhead = distance;
}

float DamageView::FarthestFlightIn(float seconds) const {
    if (flyTime <= 0.0f) {
        return 0.0f;
    }
    constexpr int kSamples = 16;
    // The share of the flight that passes in that time. With a flight of 0.5 s, 0.1 s gives 0.2,
    // and the window slides over the curve from 0 to 0.8 in 16 steps to find its steepest stretch.
    // Longer times are capped at the whole flight.
    const float span = std::min(seconds / flyTime, 1.0f);
    float farthest = 0.0f;
    for (int sample = 0; sample <= kSamples; ++sample) {
        const float from = (1.0f - span) * static_cast<float>(sample) / kSamples;
        farthest = std::max(farthest, std::abs(flyMoveCurve.Evaluate(from + span) - flyMoveCurve.Evaluate(from)));
    }
    return farthest * std::abs(flyDistance);
}

void DamageView::Leave() {
    if (_isLeaving) {
        return;
    }
    // Its own sequence would hide it and return it to the pool a second time.
    _isLeaving = true;
    _sequence.Kill();
    _leaving = StartSequence(this).Append(Vanish());
}

Quat DamageView::Facing() const {
    return movingRoot->Parent()->Rotation();
}

void DamageView::OnSpawn() {
    _pushedAhead = 0.0f;
    _isLeaving = false;
    _leaving.Kill();
    _sequence.Restart();
    // A vanished number was left shrunk and at the end of its flight.
    movingRoot->SetLocalScale(1.0f);
    movingRoot->SetLocalPosition(originalMovingRootPosition);
    punchRoot->SetLocalScale(originalScale);
}

void DamageView::RememberRest() {
    originalScale = punchRoot->LocalScale().x;
    originalMovingRootPosition = movingRoot->LocalPosition();
}

void DamageView::Tilt() {
    const auto degrees = static_cast<float>(Tweens().LooksRandom().Range(-kMaxTilt, kMaxTilt));
    numberText->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

TweenSequence DamageView::Fly(int flyDirection) {
    Transform& number = numberText->GetTransform();
    const Vec3 end = originalMovingRootPosition + kUp * flyDistance * static_cast<float>(flyDirection);
    return StartSequence(this)
        .AppendCallback({this, &DamageView::Tilt})
        .Append(TweenFade(numberText, 1.0f, 0.0f).From(0.0f))
        .Append(TweenScale(number, kPoppedScale, flyPunchScaleDuration).From(0.0f).SetEase(flyPunchScaleCurve))
        .Append(TweenLocalMove(movingRoot, end, flyTime).From(originalMovingRootPosition).SetEase(flyMoveCurve))
        .Join(TweenScale(number, 1.0f, flyTime))
        .AppendCallback({this, &DamageView::PlayHideTween});
}

TweenSequence DamageView::Vanish() {
    return StartSequence(this)
        .Append(TweenFade(numberText, 0.0f, fadeTime).From(1.0f))
        .Join(TweenScale(movingRoot, endSize, fadeTime).From(1.0f))
        .AppendCallback({this, &DamageView::Despawn});
}

} // namespace game
