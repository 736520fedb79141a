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
    _inputGate = Object().GetOrAddComponent<CanvasGroup>();
}

void Window::Show() {
    // A kept window can be opened again while it is still fading out, and that fade must not end the new opening.
    if (_fader) {
        _fader->CompleteFade();
    }
    Object().SetActive(true);
    _isClosing = false;
    _inputGate->SetInteractable(true);
    Opening.Raise();
    if (CloseTask().IsFinished()) {
        tcs = {};
    }
    _fader->FadeIn({this, &Window::EndShowProcess});
}

void Window::Hide() {
    _isHidden = true;
    _fader->FadeOut({this, [this] { Object().SetActive(false); }});
}

void Window::Close() {
    if (_isClosing) {
        return;
    }
    _isClosing = true;
    _inputGate->SetInteractable(false);
    BeforeClosing();
    Closing.Raise();
    // A listener may have opened it again.
    if (_isClosing) {
        _fader->FadeOut({this, &Window::EndCloseProcess});
    }
}

void Window::BringToFront() {
    GetTransform().SetSiblingIndex(GetTransform().Parent()->ChildCount() - 1);
}

void Window::EndCloseProcess() {
    Closed.Raise();
    tcs.TrySetResult();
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
    _fader = Object().GetComponent<UiFader>();
    if (!_fader) {
        _fader = Object().AddComponent<DefaultFader>();
    }
}

void Window::EndShowProcess() {
    _isHidden = false;
    Opened.Raise();
    OnWindowOpened();
}

} // namespace game
