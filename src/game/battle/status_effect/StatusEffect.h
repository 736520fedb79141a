#pragma once

#include "engine/core/Ref.h"

namespace game {

class ActorData;
class TroopActor;

/// A condition that sits on one troop for a while. The troop ticks it, and ends it early on leaving the field or
/// changing sides. An ended effect is never used again.
class StatusEffect : public engine::Tracked {
public:
    float Duration() const { return _duration; }

    virtual void Apply(TroopActor& enemy);

    /// Undoes the effect and takes it off the troop's list. A second call does nothing.
    void OnEnd();

    /// Counts the time, and ends the effect when that is up.
    virtual void OnUpdate(float deltaTime);

    /// Whether a new effect is to be merged into this one instead of running beside it.
    virtual bool CanImprove(const StatusEffect& /*effect*/) const { return false; }
    virtual void Improve(const StatusEffect& /*effect*/) {}

protected:
    StatusEffect(float duration, const ActorData* sourceActorData)
        : _duration(duration), _sourceActorData(sourceActorData) {}

    // These two always have a target.
    virtual void OnStart() {}
    virtual void Undo() {}

    /// Starts again, for the longer of the time that is left and `duration`.
    void Renew(float duration);

    bool TargetIsCreep() const;

    /// Of both walking and attacking.
    void MultiplySpeeds(float multiplier);
    void RestoreSpeeds();

    engine::Ref<TroopActor> _target;
    float _duration;
    float _elapsed = 0.0f;

    /// The key of the stat buffs that the effect adds.
    const ActorData* _sourceActorData;
};

} // namespace game
