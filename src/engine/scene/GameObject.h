#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Which descendants a search looks at. The object it starts from is always looked at.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene: a transform, more components, and children. It is owned by its parent.
class GameObject final : public Tracked {
public:
    /// An empty, active object in the scene.
    static Ref<GameObject> Create(std::string name, Ref<Transform> parent = {});

    /// An object outside the scene, which stays inactive until `World::Admit` takes it in: a template's prototype,
    /// or a copy that is still being filled in.
    GameObject(std::string name, std::unique_ptr<Transform> transform);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    Transform& GetTransform() { return *_transform; }
    const Transform& GetTransform() const { return *_transform; }

    /// The object's own switch.
    bool IsActive() const { return _isActive; }

    /// Runs the hooks that fall due below it, parent before children.
    void SetActive(bool isActive);

    /// True when it is in the scene, and it and all its ancestors are active.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

    /// On an active object, the component's creation and enable hooks run before this returns.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        AddComponent(std::move(component));
        return added;
    }

    void AddComponent(std::unique_ptr<Component> component);

    /// Takes in a child while both are still outside the scene.
    void Adopt(std::unique_ptr<GameObject> child);

    /// The transform first, then the others in the order they were added.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return {};
    }

    template <std::derived_from<Component> T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// Of the object and its descendants, parent before children.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, search);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        const auto found = GetComponentsInChildren<T>(search);
        return found.empty() ? Ref<T>() : found.front();
    }

    /// Of the object or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || _parent == nullptr || _parent->_isWorldRoot ? own : _parent->GetComponentInParent<T>();
    }

    /// Moves it to the top of the scene, where loading another scene leaves it standing.
    void KeepAcrossScenes();

    /// Destroys it and everything below it at the end of this frame, or of the first frame that ends once `delay`
    /// scaled seconds have passed.
    void Destroy(float delay = 0.0f);

    /// Runs the hooks and kills the Refs now. The memory lasts until the end of the frame, so a caller further up
    /// the stack may still be working on the object.
    void DestroyImmediately();

private:
    friend class Transform;
    friend class World;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.emplace_back(match);
            }
        }
    }

    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, Search search) const {
        Collect(found);
        for (const auto& child : _children) {
            if (child->_isActive || search == Search::IncludeInactive) {
                child->CollectBelow(found, search);
            }
        }
    }

    int IndexOf(const GameObject& child) const;
    std::unique_ptr<GameObject> Detach();

    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    bool NotifyDestroyed();
    void RevokeHandles();

    std::string _name;
    Transform* _transform;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    Layer _layer;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isPersistent = false;
    bool _isDying = false;
    bool _isWorldRoot = false;
};

} // namespace engine
