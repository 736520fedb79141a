#include "game/ui/hud/DamageView.h"

#include "engine/assets/Fields.h"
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
    RememberRest();
    _flyDirection = flyDirection;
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
    SetTextFont(static_cast<float>(ConfigsData::Feedbacks()->NormalDamageFontSize));
    Service::UI().HideDamage(*this);
}

Rect DamageView::Footprint(const Quat& facing) const {
    const Rect bounds = numberText->Bounds();
    const Mat4 toWorld = numberText->GetTransform().LocalToWorld();
    const Vec3 across = facing * kRight;
    const Vec3 along = facing * kUp * static_cast<float>(_flyDirection);
    Rect footprint{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner :
         {bounds.min, bounds.max, Vec2(bounds.min.x, bounds.max.y), Vec2(bounds.max.x, bounds.min.y)}) {
        const Vec3 point(toWorld * Vec4(corner, 0.0f, 1.0f));
        const Vec2 seen(glm::dot(point, across), glm::dot(point, along) - _pushedAhead);
        footprint = {glm::min(footprint.min, seen), glm::max(footprint.max, seen)};
    }
    return footprint;
}

void DamageView::PushAhead(float distance, const Quat& facing) {
    const Vec3 along = facing * kUp * static_cast<float>(_flyDirection);
    GetTransform().SetPosition(GetTransform().Position() + along * (distance - _pushedAhead));
    _pushedAhead = distance;
}

Quat DamageView::Facing() const {
    return movingRoot->Parent()->Rotation();
}

void DamageView::OnSpawn() {
    _pushedAhead = 0.0f;
    _sequence.Restart();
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
