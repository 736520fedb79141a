/*
 * Walks the transform hierarchy in both directions: downwards to set layers or collect names,
 * upwards to build a path.
 */
#include "game/frame/tools/TransformExtension.h"

#include <queue>

#include "engine/scene/GameObject.h"

using namespace engine;

namespace game {
namespace {

std::string WithoutCloneSuffixes(std::string name) {
    constexpr std::string_view kSuffix = "(Clone)";
    // The search resumes where the suffix was cut, so "Coin(Clone)(Clone)" loses both.
    for (auto at = name.find(kSuffix); at != std::string::npos; at = name.find(kSuffix, at)) {
        name.erase(at, kSuffix.size());
    }
    return name;
}

} // namespace

void SetAllActive(std::span<const Ref<GameObject>> objects, bool isActive) {
    for (const Ref<GameObject>& object : objects) {
        object->SetActive(isActive);
    }
}

void SetLayer(Transform& transform, Layer layer) {
    // Inactive objects are included, so that they are on the right layer once they are switched
    // on.
    for (const Ref<Transform>& each : transform.Object().GetComponentsInChildren<Transform>(Search::IncludeInactive)) {
        each->Object().SetLayer(layer);
    }
}

void FillChildrenNames(Transform& transform, std::map<std::string, Ref<Transform>>& dictionary) {
    std::queue<Ref<Transform>> waiting;
    // Breadth-first: a queue yields all nearer transforms before deeper ones. The front is popped
    // only after its children are queued, since the body still reads it.
    for (waiting.emplace(transform); !waiting.empty(); waiting.pop()) {
        // try_emplace leaves an existing entry as it is, which is what lets the nearer namesake
        // win.
        dictionary.try_emplace(waiting.front()->Object().Name(), waiting.front());
        for (const Ref<Transform>& child : waiting.front()->Children()) {
            waiting.push(child);
        }
    }
}

std::string GetFullPath(const Transform& transform) {
    std::string path = transform.Object().Name();
    for (Ref<Transform> ancestor = transform.Parent(); ancestor; ancestor = ancestor->Parent()) {
        // Each ancestor goes in front: "Leaf" becomes "Child/Leaf", then "Root/Child/Leaf".
        path.insert(0, WithoutCloneSuffixes(ancestor->Object().Name()) + '/');
    }
    return path;
}

} // namespace game
