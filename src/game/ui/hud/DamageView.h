#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenSequence.h"
#include "game/frame/pool/IPoolable.h"
#include "game/frame/tools/TweenSettings.h"

namespace engine {
class WorldDrawable;
class WorldText;
} // namespace engine

namespace game {

/// The corners of a number as it is seen, in turn round it: x runs to the right and y along its flight.
using NumberQuad = std::array<engine::Vec2, 4>;

/// The number that floats up from a hit. Get one from `UIService::ShowDamage`, put it in its place, and send it off
/// with `Setup(flyDirection)`; it then finds its own way back to the pool.
class DamageView final : public engine::Component, public IPoolable {
public:
    static void Describe(engine::Fields<DamageView>& fields);

    /// Becomes its child, a little off centre.
    void Setup(engine::Ref<engine::Transform> damageReceiver);

    /// 1 flies up the screen and -1 down.
    void Setup(int flyDirection);

    /// Takes the place of the amount shown, unless it is 0.
    void ShowDamage(int damage);

    void SetTextColor(engine::Color color);
    void SetTextFont(float size);
    void Despawn();

    engine::Ref<engine::Transform> DamageReceiver() const { return _damageReceiver; }

    /// Where its number stands as its tweens alone would put it, seen along `facing`: x runs to the right and y along
    /// its flight.
    NumberQuad Footprint(const engine::Quat& facing) const;

    /// The same once it has popped in: until then it grows, faster than another could make way.
    NumberQuad PoppedFootprint(const engine::Quat& facing) const;

    /// Puts it that far further along its flight than its tweens take it, for as long as it is not asked again.
    void PushAhead(float distance, const engine::Quat& facing);

    /// How far it is pushed now.
    float PushedAhead() const { return _pushedAhead; }

    /// The furthest that it may be pushed.
    float MaxPush() const { return maxPush; }

    /// The farthest that its flight takes it in that much time: a push no faster than that keeps it as smooth.
    float FarthestFlightIn(float seconds) const;

    /// Ends the flight where it is and fades away as at its end, back to the pool.
    void Leave();

    bool IsLeaving() const { return _isLeaving; }

    /// The way that it faces, which is the camera's.
    engine::Quat Facing() const;

    /// 1 when it flies up the screen, -1 when it flies down.
    int FlyDirection() const { return _flyDirection; }

    /// The least room that it leaves between its number and another.
    float Spacing() const { return spacing; }

    void OnSpawn() override;
    void OnDespawn() override {}
    void OnReset() {}

private:
    void OnCreate() override { RememberRest(); }

    void RememberRest();
    NumberQuad FootprintOf(const engine::Mat4& toWorld, const engine::Quat& facing) const;
    void Tilt();
    engine::TweenSequence Fly(int flyDirection);
    engine::TweenSequence Vanish();

    /// Marks the end of the flight. The hiding itself is part of the sequence.
    void PlayHideTween() {}

    engine::Ref<engine::Transform> movingRoot;
    engine::Ref<engine::Transform> punchRoot;
    engine::Ref<engine::WorldText> numberText;
    float flyPunchScaleDuration = 0.1f;
    engine::Curve flyPunchScaleCurve;
    float flyTime = 0.5f;
    float flyDistance = 0.0f;
    engine::Curve flyMoveCurve;
    float fadeTime = 0.3f;
    float endSize = 0.9f;
    float randomPos = 0.1f;
    float spacing = 0.05f;
    float maxPush = 0.5f;

    // Nothing reads these four.
    float hideTweenDelay = 0.4f;
    TweenSettings<float> punchAnimationParams{{.duration = 0.2f, .ease = engine::Ease::OutQuad}, 0.15f};
    engine::Tween moveTween;
    engine::Ref<engine::WorldDrawable> fontRenderer;

    float originalScale = 1.0f;
    engine::Vec3 originalMovingRootPosition{0.0f};
    int currentDamage = 0;
    int _flyDirection = 1;
    float _pushedAhead = 0.0f;
    float _shownAt = 0.0f;
    bool _isLeaving = false;
    engine::Ref<engine::Transform> _damageReceiver;
    engine::TweenSequence _sequence;
    engine::TweenSequence _leaving;
};

} // namespace game
