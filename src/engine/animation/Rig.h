#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Property.h"
#include "engine/scene/Transform.h"

namespace engine {

/// A controller's channels, tied to the parts of one object as they stood when the rig was made.
class Rig {
public:
    Rig() = default;

    /// Throws `std::invalid_argument` if the object lacks something that the controller drives.
    Rig(const AnimatorController& controller, const GameObject& root);

    /// Writes only what differs from the pose before, so code may change whatever the clips leave at rest.
    void Show(std::span<const Vec4> pose);

private:
    struct Binding {
        std::size_t channel = 0;
        AnimationChannel::Kind kind = AnimationChannel::Kind::Property;
        Ref<Component> target;

        /// While this is switched off the binding rests, so a figure's hidden view is not moved. Empty in a rig whose
        /// own tracks switch parts on.
        Ref<GameObject> branch = {};

        std::optional<Vec4> shown;

        // What the template has; each kind uses one.
        Vec3 vector{0.0f};
        Quat rotation = kNoRotation;
        bool isActive = true;
        const Sprite* sprite = nullptr;

        std::function<void(Component&, Vec4)> setProperty;
    };

    static Binding Bind(const AnimationChannel& channel, Transform& part);
    void Write(const Binding& binding, Component& target, Vec4 value) const;

    std::span<const Sprite* const> _sprites;
    std::vector<Binding> _bindings;
};

} // namespace engine
