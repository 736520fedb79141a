#pragma once

#include <optional>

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

/// One element waits only once: after that touch it completes at once.
class WaitForJoystickFirstTouchElement final : public ISequenceElement {
public:
    engine::Task<> Execute(engine::CancellationToken token) override;

private:
    engine::CompletionSource<> _touched;
};

} // namespace game
