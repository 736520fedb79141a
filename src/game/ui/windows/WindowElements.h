#pragma once

#include "game/frame/sequence/ISequenceElement.h"
#include "game/ui/windows/UIService.h"

// The sequence elements for windows. None of them waits for a fade.

namespace game {

/// Ends when a window of exactly that class starts to close.
engine::Task<> WaitForWindowClose(const std::type_info* windowClass, engine::CancellationToken token);

template <std::derived_from<Window> T>
class CreateWindowElement final : public ISequenceElement {
public:
    explicit CreateWindowElement(WindowGroup windowGroup = WindowGroup::Default) : _windowGroup(windowGroup) {}

    engine::Task<> Execute(engine::CancellationToken /*token*/) override {
        Service::UI().CreateWindow<T>(_windowGroup);
        return engine::CompletedTask();
    }

private:
    WindowGroup _windowGroup;
};

/// Does nothing if no such window is open.
template <std::derived_from<Window> T>
class CloseWindowElement final : public ISequenceElement {
public:
    engine::Task<> Execute(engine::CancellationToken /*token*/) override {
        Service::UI().TryClose<T>();
        return engine::CompletedTask();
    }
};

template <std::derived_from<Window> T>
class WaitForWindowCloseElement final : public ISequenceElement {
public:
    engine::Task<> Execute(engine::CancellationToken token) override { return WaitForWindowClose(&typeid(T), token); }
};

} // namespace game
