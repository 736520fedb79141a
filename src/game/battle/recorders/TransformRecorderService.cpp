/*
 * Samples the position and rotation of the registered transforms on each update while recording is
 * on, and appends them to one list per transform.
 */
#include "game/battle/recorders/TransformRecorderService.h"

#include <algorithm>

using namespace engine;

namespace game {

void TransformRecorderService::RegisterTransform(Ref<Transform> transform, std::string preferredName) {
    // The name is stored first, so a transform that already has one is refused before it is listed
    // again. An empty name is not stored.
    if (!preferredName.empty() && !_transformNames.emplace(transform, std::move(preferredName)).second) {
        throw std::invalid_argument("The transform has a name already");
    }
    _registeredTransforms.push_back(transform);
}

void TransformRecorderService::UnregisterTransform(Ref<Transform> transform) {
    if (const auto found = std::ranges::find(_registeredTransforms, transform); found != _registeredTransforms.end()) {
        _registeredTransforms.erase(found);
    }
    _recordedTransforms.erase(transform);
    _transformNames.erase(transform);
}

std::span<const TransformFrame> TransformRecorderService::RecordedFrames(Ref<Transform> transform) const {
    const auto found = _recordedTransforms.find(transform);
    // The span looks into the stored list, so it must not be kept across further recording or
    // UnregisterTransform. An unknown transform gives an empty one.
    return found != _recordedTransforms.end() ? std::span(found->second) : std::span<const TransformFrame>();
}

void TransformRecorderService::OnUpdate() {
    if (_isRecording) {
        Record();
    }
}

void TransformRecorderService::Record() {
    for (const Ref<Transform>& transform : _registeredTransforms) {
        // A transform that is gone is skipped, and the frames it already has stay.
        if (transform) {
            _recordedTransforms[transform].push_back({transform->Position(), transform->Rotation()});
        }
    }
}

} // namespace game
