/*
 * Takes a window through opening and closing, with the fader calling the last step of each. Show
 * activates the object and fades it in, and EndShowProcess raises Opened. Close blocks input,
 * raises Closing and fades out, and EndCloseProcess raises Closed, finishes the close task and
 * destroys or deactivates the object. With a DefaultFader these last steps run inside Show and
 * Close themselves.
 */
#include "game/ui/windows/Window.h"

#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/windows/UiFader.h"

using namespace engine;

namespace game {

void Window::Describe(Fields<Window>& fields) {
    fields.Add("destroyOnClose", &Window::destroyOnClose);
    fields.AddOperation("Close", &Window::Close);
}

void Window::OnCreate() {
    SetupFader();
    SetupTask();
    _inputGate = Object().GetOrAddComponent<CanvasGroup>();
}

void Window::Show() {
    // A kept window can be opened again while it is still fading out, and that fade must not end the new opening.
    if (Fader) {
        // Must come before _isClosing is cleared, so that EndCloseProcess still finishes the old
        // closing.
        Fader->CompleteFade();
    }
    Object().SetActive(true);
    _isClosing = false;
    _inputGate->SetInteractable(true);
    Opening.Raise();
    // A finished source cannot complete again, so a reopened window needs a new one. An unfinished
    // one stays, along with those who wait on it.
    if (CloseTask().IsFinished()) {
        SetupTask();
    }
    Fader->FadeIn({this, &Window::EndShowProcess});
}

void Window::Hide() {
    _isHidden = true;
    Fader->FadeOut({this, [this] { Object().SetActive(false); }});
}

void Window::Close() {
    if (_isClosing) {
        return;
    }
    // Set first, so that a Close from BeforeClosing or a listener returns at the check above.
    _isClosing = true;
    _inputGate->SetInteractable(false);
    BeforeClosing();
    Closing.Raise();
    // A listener may have opened it again.
    if (_isClosing) {
        Fader->FadeOut({this, &Window::EndCloseProcess});
    }
}

void Window::BringToFront() {
    GetTransform().SetSiblingIndex(GetTransform().Parent()->ChildCount() - 1);
}

void Window::EndCloseProcess() {
    Closed.Raise();
    tcs.TrySetResult();
    // Whoever reacted to Closed or the task may have destroyed or reopened the window.
    if (!IsAlive() || !_isClosing) {
        return;
    }
    if (destroyOnClose) {
        Object().Destroy();
    } else {
        Object().SetActive(false);
    }
}

void Window::SetupFader() {
    Fader = Object().GetComponent<UiFader>();
    if (!Fader) {
        Fader = Object().AddComponent<DefaultFader>();
    }
}

void Window::SetupTask() {
    tcs = {};
}

void Window::EndShowProcess() {
    _isHidden = false;
    Opened.Raise();
    OnWindowOpened();
}

} // namespace game
