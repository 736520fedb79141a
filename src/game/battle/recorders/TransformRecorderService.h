#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/battle/recorders/ReplayConfig.h"
#include "game/frame/services/IService.h"

namespace game {

/// Samples transforms once a frame, into memory. The game does not build it.
class TransformRecorderService final : public IService {
public:
    /// The name may be empty. Throws `std::invalid_argument`, and registers nothing, if the transform has one already.
    void RegisterTransform(engine::Ref<engine::Transform> transform, std::string preferredName);

    /// Also forgets its frames and its name.
    void UnregisterTransform(engine::Ref<engine::Transform> transform);

    void StartRecording() { _isRecording = true; }
    void StopRecording() { _isRecording = false; }

    std::span<const TransformFrame> RecordedFrames(engine::Ref<engine::Transform> transform) const;

    /// Recordings are never written anywhere.
    void SaveReplays() {}

    void OnUpdate() override;

private:
    void Record();

    bool _isRecording = false;
    std::vector<engine::Ref<engine::Transform>> _registeredTransforms;
    std::map<engine::Ref<engine::Transform>, std::vector<TransformFrame>> _recordedTransforms;
    std::map<engine::Ref<engine::Transform>, std::string> _transformNames;
};

} // namespace game
