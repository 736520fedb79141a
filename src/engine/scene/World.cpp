/*
 * Keeps the scene as a tree below a hidden root object and runs the hooks of its components phase
 * by phase. An enrolled component waits for `RunFirstRunHooks`, which puts it on the lists that
 * the fixed-step and frame phases walk. Destruction has two stages: `DestroyCondemned` destroys
 * objects whose time has come, and `FreeDestroyed` later releases the memory of what was retired
 * or buried.
 */
#include "engine/scene/World.h"

#include "engine/core/Clock.h"

// The lists here are walked by index, so that a hook which adds to one cannot pull it from under the walk.

namespace engine {

World::World() : _root("World", std::make_unique<Transform>()) {
    _root._isWorldRoot = true;
    _root._isActiveInHierarchy = true;
}

void World::Admit(std::unique_ptr<GameObject> object, Ref<Transform> parent) {
    GameObject& admitted = *object;
    ParentFor(parent).Adopt(std::move(object));
    admitted.RefreshActivity();
}

void World::UnloadScenes() {
    // `Children` returns a copy, so destroying objects does not disturb the walk, and `top` is
    // tested in case an earlier destruction took it along. Only the flag of a top-level object
    // counts.
    for (const Ref<Transform>& top : _root.GetTransform().Children()) {
        if (top && !top->Object()._isPersistent) {
            top->Object().DestroyImmediately();
        }
    }
}

int World::ObjectCount() const {
    // There is one transform to an object, and the root's own is taken off.
    return static_cast<int>(FindAll<Transform>(Search::IncludeInactive).size()) - 1;
}

void World::RunFirstRunHooks() {
    // Only what has run is on the loop's lists, so the parts that a crowd of pooled objects keeps hidden cost nothing.
    while (!_awaitingFirstRun.empty()) {
        // Taking the list out lets hooks enrol more components, which the next round of the loop
        // handles in this same call.
        auto due = std::exchange(_awaitingFirstRun, {});
        std::ranges::sort(due);
        for (const Ref<Component>& component : due) {
            // The flag is set before the hook runs, so a component enrolled twice still has one
            // first run. One that is not running now is dropped and must be enrolled again.
            if (component && component->_isRunning && !std::exchange(component->_hasFirstRun, true)) {
                // Inserting in order keeps the list sorted, but it shifts indices, so this phase
                // must not run inside a walk of these lists.
                _fixedStepComponents.insert(std::ranges::upper_bound(_fixedStepComponents, component), component);
                _frameComponents.insert(std::ranges::upper_bound(_frameComponents, component), component);
                component->RunHook("OnFirstRun", &Component::OnFirstRun);
            }
        }
    }
    std::erase_if(_fixedStepComponents, [](const Ref<Component>& each) { return !each || !each->_wantsFixedSteps; });
    std::erase_if(_frameComponents, [](const Ref<Component>& each) { return !each || !each->_wantsFrames; });
}

void World::RunFixedStepHooks(float fixedDeltaTime) {
    for (std::size_t i = 0; i < _fixedStepComponents.size(); ++i) {
        Component* component = _fixedStepComponents[i].Get();
        if (component != nullptr && component->_isRunning) {
            component->RunHook("OnFixedStep", &Component::OnFixedStep, fixedDeltaTime);
        }
    }
}

void World::RunFrameHooks(float deltaTime) {
    for (std::size_t i = 0; i < _frameComponents.size(); ++i) {
        Component* component = _frameComponents[i].Get();
        if (component != nullptr && component->_isRunning) {
            component->RunHook("OnFrame", &Component::OnFrame, deltaTime);
        }
    }
}

void World::DestroyCondemned() {
    const double now = Time().Now(TimeBase::Scaled);
    for (std::size_t i = 0; i < _condemned.size(); ++i) {
        GameObject* object = _condemned[i].object.Get();
        if (object != nullptr && _condemned[i].due <= now) {
            object->DestroyImmediately();
        }
    }
    std::erase_if(_condemned, [](const Sentence& sentence) { return !sentence.object; });
}

void World::FreeDestroyed() {
    // The pointer is only compared, not followed. If the owner is already gone, there is nothing
    // left to remove it from.
    for (const auto& [object, component] : std::exchange(_retired, {})) {
        if (object) {
            std::erase_if(object->_components, [gone = component](const auto& each) { return each.get() == gone; });
        }
    }
    // A destructor may itself destroy objects.
    while (!_destroyed.empty()) {
        std::exchange(_destroyed, {}).clear();
    }
}

void World::Quit() {
    for (const Ref<Component>& component : FindAll<Component>(Search::IncludeInactive)) {
        if (component && component->_wasCreated) {
            component->RunHook("OnApplicationQuit", &Component::OnApplicationQuit);
        }
    }
    // Ends only because `DestroyImmediately` takes the object out of the root's children.
    while (!_root._children.empty()) {
        _root._children.back()->DestroyImmediately();
    }
}

GameObject& World::ParentFor(Ref<Transform> parent) {
    return parent.GetHandle().IsNull() ? _root : parent->Object();
}

void World::Enrol(Component& component) {
    // A transform has no behaviour, and there is one on every object.
    if (&component != &component.GetTransform()) {
        _awaitingFirstRun.emplace_back(component);
    }
}

void World::Condemn(GameObject& object, float delay) {
    // Condemned at time 10 with a delay of 2, an object goes in the first `DestroyCondemned` at 12
    // or later.
    _condemned.push_back({object, Time().Now(TimeBase::Scaled) + delay});
}

void World::Bury(std::unique_ptr<GameObject> object) {
    _destroyed.push_back(std::move(object));
}

} // namespace engine
