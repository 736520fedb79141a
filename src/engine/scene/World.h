#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Owns every object in the scene and runs their components' hooks.
class World {
public:
    World();

    /// Puts a finished object into the scene, below `parent` if there is one, and runs its hooks.
    void Admit(std::unique_ptr<GameObject> object, Ref<Transform> parent);

    /// Immediately destroys every object that is not kept across scenes.
    void UnloadScenes();

    /// Every `T` in the scene, in the order of the hierarchy. It visits all objects: not for every frame.
    template <class T>
    std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) const {
        return _root.GetComponentsInChildren<T>(search);
    }

    /// Inactive ones included.
    int ObjectCount() const;

    // The frame's phases, for `Engine` to call.
    void RunFirstRunHooks();
    void RunFixedStepHooks(float fixedDeltaTime);
    void RunFrameHooks(float deltaTime);
    void DestroyCondemned();
    void FreeDestroyed();

    /// Announces the end of the application, then destroys every object.
    void Quit();

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    struct Sentence {
        Ref<GameObject> object;
        double due = 0.0;
    };

    GameObject& ParentFor(Ref<Transform> parent);
    void Enrol(Component& component);
    void Condemn(GameObject& object, float delay);
    void Retire(Component& component) { _retired.emplace_back(component.Object(), &component); }
    void Bury(std::unique_ptr<GameObject> object);

    GameObject _root;
    std::vector<Ref<Component>> _awaitingFirstRun;
    std::vector<Ref<Component>> _fixedStepComponents;
    std::vector<Ref<Component>> _frameComponents;
    std::vector<Sentence> _condemned;
    std::vector<std::pair<Ref<GameObject>, const Component*>> _retired;
    std::vector<std::unique_ptr<GameObject>> _destroyed;
};

inline World& TheWorld() {
    return Ambient<World>::Current();
}

} // namespace engine
