#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class UiFader;

/// The root of a screen or a pop-up. `UIService` opens it by its class, and it closes itself.
class Window : public engine::Component {
public:
    static void Describe(engine::Fields<Window>& fields);

    virtual bool IsPopup() const { return false; }

    virtual void Show();

    /// Fades out and deactivates the object. It raises nothing, and stays open as far as `UIService` knows.
    virtual void Hide();

    /// From this call on it takes no more input. Does nothing to a window that is closing already.
    virtual void Close();

    /// Completes when the present opening has faded out.
    engine::Task<> CloseTask() const { return tcs.GetTask(); }

    bool IsClosing() const { return _isClosing; }
    bool IsHidden() const { return _isHidden; }

    /// If not, it is deactivated and kept for the next opening.
    bool IsDestroyedOnClose() const { return destroyOnClose; }

    engine::Event<> Opening;
    engine::Event<> Opened;
    engine::Event<> Closing;
    engine::Event<> Closed;

protected:
    /// A subclass that overrides it calls it first.
    void OnCreate() override;

    /// Of the windows of its layer, which otherwise lie in the order they were made.
    void BringToFront();

    /// When the fade-in has ended.
    virtual void OnWindowOpened() {}
    virtual void BeforeClosing() {}

    /// When the fade-out has ended.
    virtual void EndCloseProcess();

private:
    void SetupFader();
    void SetupTask();
    void EndShowProcess();

    bool destroyOnClose = true;

    engine::Ref<UiFader> Fader;
    engine::Ref<engine::CanvasGroup> _inputGate;
    engine::CompletionSource<> tcs;
    bool _isClosing = false;
    bool _isHidden = false;
};

} // namespace game
