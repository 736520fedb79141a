#pragma once

#include <memory>

#include "game/frame/sequence/ISequenceElement.h"

namespace game {

class JoystickEnableElement final : public ISequenceElement {
public:
    engine::Task<> Execute(engine::CancellationToken token) override;
};

class JoystickDisableElement final : public ISequenceElement {
public:
    engine::Task<> Execute(engine::CancellationToken token) override;
};

/// One element waits only once: after that touch it completes at the next update.
class WaitForJoystickFirstTouchElement final : public ISequenceElement {
public:
    engine::Task<> Execute(engine::CancellationToken token) override;

private:
    /// Shared with the wait, which may outlive the element.
    std::shared_ptr<bool> _isActionCompleted = std::make_shared<bool>(false);
};

} // namespace game
