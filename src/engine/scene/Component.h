#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

template <class T>
class Fields;
class GameObject;
class Transform;

/// One piece of an object's data or behaviour. Subclasses override the hooks they need.
///
/// Hooks may create and destroy anything, their own object included. An exception ends the hook that threw it and
/// is logged. A constructor must do nothing but set fields: it also runs for the prototypes of templates.
class Component : public Tracked {
public:
    static void Describe(Fields<Component>& fields);

    GameObject& Object() { return *_object; }
    const GameObject& Object() const { return *_object; }
    Transform& GetTransform() { return *_transform; }
    const Transform& GetTransform() const { return *_transform; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);

    /// Destroys this component now and leaves its object standing. The memory lasts until the end of the frame.
    /// Not for a transform.
    void RemoveFromObject();

    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

protected:
    Component() = default;

    /// Once, as soon as the object is active, even if the component is disabled. Every field is set by then.
    virtual void OnCreate() {}

    /// Whenever it becomes both active and enabled; the first time, after every `OnCreate` of the objects that
    /// became active with it.
    virtual void OnEnable() {}

    /// Once, at the start of the first frame in which it is active and enabled.
    virtual void OnFirstRun() {}

    virtual void OnDisable() {}

    /// Only if `OnCreate` ran. Refs to everything that is being destroyed with it still test true.
    virtual void OnDestroy() {}

    /// Before the engine destroys all objects at its end.
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    // The defaults of these two take the component off the loop's lists, which is why no subclass can call them.

    /// Every frame after the first run, in the order of creation, with the scaled frame time.
    virtual void OnFrame(float deltaTime);
    virtual void OnFixedStep(float fixedDeltaTime);

    void CreateIfDue();
    void RefreshRunning();
    bool NotifyDestroyed();

    template <class... Args>
    void RunHook(std::string_view name, void (Component::*hook)(Args...), Args... args) {
        try {
            (this->*hook)(args...);
        } catch (...) {
            LogFailedHook(name);
        }
    }

    void LogFailedHook(std::string_view name) const;

    bool enabled = true;

    GameObject* _object = nullptr;
    Transform* _transform = nullptr;
    bool _wasCreated = false;
    bool _isRunning = false;
    bool _hasFirstRun = false;
    bool _wasDestroyed = false;
    bool _wantsFrames = true;
    bool _wantsFixedSteps = true;
};

} // namespace engine
