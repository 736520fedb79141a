/*
 * Ties a controller's channels to components below one object and writes poses onto them. The
 * constructor finds each part, and `Bind` notes what it has at that moment; `Write` later combines
 * this with the pose, so a rig must be made while the parts stand as in the template. `Show` takes
 * one value for each channel of the controller and passes on only the changed ones. The rig looks
 * into the controller's sprite list without copying it, so the controller must outlive it.
 */
#include "engine/animation/Rig.h"

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using Kind = AnimationChannel::Kind;

/// The first object at or below `at` from which `path` leads somewhere.
Ref<Transform> FindPart(Transform& at, std::string_view path) {
    // An empty path means the object itself. Otherwise the search goes depth first, each object
    // before its children, and stops at the first hit, so of two parts with the same path the
    // earlier one is driven.
    Ref<Transform> part = at.Find(path.empty() ? "." : path);
    for (int i = 0; !part && i < at.ChildCount(); ++i) {
        part = FindPart(at.Child(i), path);
    }
    return part;
}

/// The child of `root` that `part` is or lies below; empty for any other part.
Ref<GameObject> BranchOf(Transform& part, const GameObject& root) {
    const Ref<Transform> parent = part.Parent();
    if (!parent) {
        return {};
    }
    // Climbs until the parent is the root: for root/View/Arm/Hand it gives View. From the root
    // itself it climbs past to the top and gives nothing.
    return &parent->Object() == &root ? Ref(part.Object()) : BranchOf(*parent, root);
}

Quat TurnBy(Vec3 degrees) {
    const bool isFlat = degrees.x == 0.0f && degrees.y == 0.0f;
    return isFlat ? glm::angleAxis(glm::radians(degrees.z), kForward) : FromEuler(degrees);
}

} // namespace

Rig::Rig(const AnimatorController& controller, const GameObject& root) : _sprites(controller.GetGraph().sprites) {
    const AnimatorController::Graph& graph = controller.GetGraph();
    // If a track can switch parts on, bindings must not rest while hidden: a part's position may
    // come before its switch in the list, and would be skipped in the very pose that reveals it.
    const bool switchesParts = std::ranges::count(graph.channels, Kind::Active, &AnimationChannel::kind) > 0;
    for (std::size_t i = 0; i < graph.channels.size(); ++i) {
        const AnimationChannel& channel = graph.channels[i];
        if (const Ref<Transform> part = FindPart(*root.GetComponent<Transform>(), channel.part)) {
            Binding& binding = _bindings.emplace_back(Bind(channel, *part));
            // The index is stored because missing optional parts get no binding. If the second of
            // three channels is left out, the two bindings hold 0 and 2.
            binding.channel = i;
            if (!switchesParts) {
                binding.branch = BranchOf(*part, root);
            }
        } else if (std::ranges::count(graph.optionalParts, channel.part) == 0) {
            throw std::invalid_argument(fmt::format("there is no part '{}' for {}", channel.part, controller.Path()));
        }
    }
}

void Rig::Show(std::span<const Vec4> pose) {
    for (Binding& binding : _bindings) {
        const Vec4& value = pose[binding.channel];
        const GameObject* branch = binding.branch.Get();
        // A skipped binding keeps its old `shown`, so the difference remains and is written once
        // the branch is active again.
        if (binding.shown != value && (branch == nullptr || branch->IsActive())) {
            binding.shown = value;
            if (Component* target = binding.target.Get()) {
                Write(binding, *target, value);
            }
        }
    }
}

Rig::Binding Rig::Bind(const AnimationChannel& channel, Transform& part) {
    const GameObject& object = part.Object();
    // Starting from the rest value means that a part is not touched until a pose moves it away
    // from rest.
    Binding binding{.kind = channel.kind, .target = part, .shown = channel.rest};
    switch (channel.kind) {
        case Kind::Position: binding.vector = part.Offset(); return binding;
        case Kind::Rotation: binding.rotation = part.LocalRotation(); return binding;
        case Kind::Scale: binding.vector = part.LocalScale(); return binding;
        case Kind::Active: binding.isActive = object.IsActive(); return binding;
        case Kind::Sprite:
            // If an object has both, the renderer is driven and the image is left alone.
            if (const auto renderer = object.GetComponent<SpriteRenderer>()) {
                return {
                    .kind = channel.kind, .target = renderer, .shown = channel.rest, .sprite = renderer->GetSprite()};
            }
            if (const auto image = object.GetComponent<Image>()) {
                return {.kind = channel.kind, .target = image, .shown = channel.rest, .sprite = image->GetSprite()};
            }
            throw std::invalid_argument(fmt::format("'{}' shows no sprite", object.Name()));
        case Kind::Property: break;
    }
    for (const auto& component : object.Components()) {
        auto property = Types().ClassOf(*component).FindProperty(channel.property);
        // A width of 1 means that the keys are single numbers, which fill all four components and
        // so fit any property. Keys such as [1, 2] need a property of width 2. The first component
        // that fits wins.
        if (property && (channel.width == 1 || channel.width == property->width)) {
            // `shown` stays empty here, so the first pose is written whatever its value.
            return {.target = component.get(), .setProperty = std::move(property->set)};
        }
    }
    throw std::invalid_argument(
        fmt::format("'{}' has no property '{}' that fits its keys", object.Name(), channel.property));
}

// The casts rely on `Bind`, which chose a target of the right type for each kind. The mark for "as
// in the template" matters only to Active and Sprite; the other kinds reach the template through a
// rest of 0 or 1.
void Rig::Write(const Binding& binding, Component& target, Vec4 value) const {
    const bool isAsInTemplate = value.x == AnimationChannel::kAsInTemplate;
    switch (binding.kind) {
        case Kind::Position: static_cast<Transform&>(target).SetOffset(binding.vector + Vec3(value)); break;
        // The template's rotation stands on the left, so the animated turn happens about the
        // part's own axes as the template has them.
        case Kind::Rotation: static_cast<Transform&>(target).SetLocalRotation(binding.rotation * TurnBy(value)); break;
        case Kind::Scale: static_cast<Transform&>(target).SetLocalScale(binding.vector * Vec3(value)); break;
        case Kind::Active: target.Object().SetActive(isAsInTemplate ? binding.isActive : value.x != 0.0f); break;
        case Kind::Property: binding.setProperty(target, value); break;
        case Kind::Sprite: {
            const Sprite* sprite = isAsInTemplate ? binding.sprite : _sprites[static_cast<std::size_t>(value.x)];
            if (auto* renderer = dynamic_cast<SpriteRenderer*>(&target)) {
                renderer->SetSprite(sprite);
            } else {
                static_cast<Image&>(target).SetSprite(sprite);
            }
            break;
        }
    }
}

} // namespace engine
