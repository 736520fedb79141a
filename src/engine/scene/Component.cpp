/*
 * Runs a component's hooks in order and at the right moments. The flags record which have run, and
 * the running state is worked out anew from creation, the component's switch and its object's
 * activity. Each flag is set before its hook is called, so a hook that leads back here does not
 * start itself again.
 */
#include "engine/scene/Component.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

void Component::Describe(Fields<Component>& fields) {
    fields.Add("enabled", &Component::enabled);
}

void Component::SetEnabled(bool isEnabled) {
    enabled = isEnabled;
    RefreshRunning();
}

void Component::RemoveFromObject() {
    // Switched off first, so that `NotifyDestroyed` runs `OnDisable` before `OnDestroy`.
    enabled = false;
    NotifyDestroyed();
    RevokeHandle();
    TheWorld().Retire(*this);
}

void Component::OnFrame(float /*deltaTime*/) {
    _wantsFrames = false;
}

void Component::OnFixedStep(float /*fixedDeltaTime*/) {
    _wantsFixedSteps = false;
}

void Component::CreateIfDue() {
    if (!_wasCreated && _object->IsActiveInHierarchy()) {
        _wasCreated = true;
        RunHook("OnCreate", &Component::OnCreate);
    }
}

void Component::RefreshRunning() {
    const bool shouldRun = _wasCreated && enabled && _object->IsActiveInHierarchy();
    if (shouldRun == _isRunning) {
        return;
    }
    _isRunning = shouldRun;
    if (shouldRun) {
        if (!_hasFirstRun) {
            TheWorld().Enrol(*this);
        }
        RunHook("OnEnable", &Component::OnEnable);
    } else {
        RunHook("OnDisable", &Component::OnDisable);
    }
}

bool Component::NotifyDestroyed() {
    // A component that was never created is not marked, and gets neither hook. The result tells
    // the caller whether this call was the one that ran `OnDestroy`.
    if (!_wasCreated || std::exchange(_wasDestroyed, true)) {
        return false;
    }
    // A hook may have destroyed the object before this component's turn to be disabled came.
    RefreshRunning();
    RunHook("OnDestroy", &Component::OnDestroy);
    return true;
}

void Component::LogFailedHook(std::string_view name) const {
    // `current_exception` needs a handler in progress, so this is called from within the `catch`
    // of `RunHook`.
    Log().Exception(fmt::format("{}::{} of '{}'", TypeName(typeid(*this)), name, _object->Name()),
                    std::current_exception());
}

} // namespace engine
