/*
 * Keeps the tree of objects and passes activity and destruction down through it. An object counts
 * as active only below an active parent, so a change is first spread over the subtree and the
 * hooks run afterwards. Destruction switches the subtree off, runs the destroy hooks, revokes the
 * handles and only then takes the object out of the tree.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent) {
    auto object = std::make_unique<GameObject>(std::move(name), std::make_unique<Transform>());
    const Ref<GameObject> created = object.get();
    TheWorld().Admit(std::move(object), parent);
    return created;
}

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : _name(std::move(name)), _transform(transform.get()) {
    AddComponent(std::move(transform));
}

void GameObject::SetActive(bool isActive) {
    _isActive = isActive;
    RefreshActivity();
}

void GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._transform = _transform;
    // An object whose handle is already revoked gives its late components dead handles too.
    if (!IsAlive()) {
        added.RevokeHandle();
    }
    added.CreateIfDue();
    added.RefreshRunning();
}

void GameObject::Adopt(std::unique_ptr<GameObject> child) {
    child->_parent = this;
    // Top objects have the world root as parent, but their transforms have none.
    child->_transform->_parent = _isWorldRoot ? nullptr : _transform;
    child->_transform->MarkMoved();
    _children.push_back(std::move(child));
    _transform->OnChildrenChanged();
}

void GameObject::KeepAcrossScenes() {
    _transform->SetParent({});
    _isPersistent = true;
}

void GameObject::Destroy(float delay) {
    TheWorld().Condemn(*this, delay);
}

void GameObject::DestroyImmediately() {
    // Also stops a hook from destroying an object again while it or an ancestor is going down.
    if (std::exchange(_isDying, true)) {
        return;
    }
    // With `_isDying` set the subtree counts as inactive, so `OnDisable` comes before `OnDestroy`.
    RefreshActivity();
    // A destruction hook may hang more objects below this one, and they must hear of their end too.
    while (NotifyDestroyed()) {
    }
    // Waits for the last hook, as Refs must hold until then.
    RevokeHandles();
    TheWorld().Bury(Detach());
}

int GameObject::IndexOf(const GameObject& child) const {
    const auto found = std::ranges::find(_children, &child, &std::unique_ptr<GameObject>::get);
    return static_cast<int>(found - _children.begin());
}

std::unique_ptr<GameObject> GameObject::Detach() {
    if (_parent == nullptr) {
        throw std::logic_error("'" + _name + "' is not in the scene");
    }
    const auto place = _parent->_children.begin() + _parent->IndexOf(*this);
    std::unique_ptr<GameObject> self = std::move(*place);
    _parent->_transform->OnChildrenChanged();
    _transform->_parent = nullptr;
    // `self` already owns the object, so erasing the emptied slot destroys nothing. `place` holds
    // only while the parent's list stays unchanged.
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

void GameObject::RefreshActivity() {
    // Each component looks at the state afresh when its turn comes, since any hook may switch objects again.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // Two passes, so that every `OnCreate` due here runs before the first `OnEnable`.
    for (Component* component : affected) {
        component->CreateIfDue();
    }
    for (Component* component : affected) {
        component->RefreshRunning();
    }
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool isActive = _isActive && !_isDying && _parent != nullptr && _parent->_isActiveInHierarchy;
    // If this object's state stays the same, nothing below it can change either. Switching a child
    // under an inactive parent ends here.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->SpreadActivity(affected);
    }
}

bool GameObject::NotifyDestroyed() {
    _isDying = true;
    bool anyNotified = false;
    // Counts by index because a hook may add components, which can move the vector's storage.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        anyNotified |= _components[i]->NotifyDestroyed();
    }
    for (const Ref<Transform>& child : _transform->Children()) {
        // An earlier hook may have destroyed the child or moved it to another parent.
        if (child && child->Object()._parent == this) {
            anyNotified |= child->Object().NotifyDestroyed();
        }
    }
    return anyNotified;
}

void GameObject::RevokeHandles() {
    RevokeHandle();
    for (const auto& component : _components) {
        component->RevokeHandle();
    }
    for (const auto& child : _children) {
        child->RevokeHandles();
    }
}

} // namespace engine
