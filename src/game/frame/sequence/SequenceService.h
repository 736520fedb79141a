#pragma once

#include <memory>

#include "game/frame/sequence/GameSequence.h"
#include "game/frame/services/Service.h"

namespace game {

/// Starts sequences. There is no queue: each starts at once, beside whatever else is running.
class SequenceService final : public IService {
public:
    void StartSequence(const std::shared_ptr<GameSequence>& sequence) { sequence->Run(); }

private:
    /// No sequence is ever refused.
    bool TryStartSequence(const std::shared_ptr<GameSequence>& gameSequence) {
        StartSequence(gameSequence);
        return true;
    }
};

} // namespace game
