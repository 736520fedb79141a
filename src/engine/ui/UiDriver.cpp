#include "engine/ui/UiDriver.h"

#include "engine/text/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UserInterface.h"

namespace engine {
namespace {

/// Enough for a scroll view to forget the finger's speed.
constexpr int kRestingFrames = 30;

} // namespace

std::optional<Vec2> UiDriver::FindTapPoint(const Control& control) {
    Ui().UpdateLayout();
    const Rect bounds = control.GetRect().ScreenRect();
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            Vec2 point = bounds.min + bounds.Size() * Vec2(x, y);
            if (Ui().HitTest(point).control.Get() == &control) {
                return point;
            }
        }
    }
    return std::nullopt;
}

bool UiDriver::Tap(const Control& control) {
    const std::optional<Vec2> point = control.IsUsable() ? FindTapPoint(control) : std::nullopt;
    if (point) {
        Tap(*point);
    }
    return point.has_value();
}

void UiDriver::Tap(Vec2 point) {
    Press(point);
    Release();
}

void UiDriver::Swipe(Vec2 from, Vec2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void UiDriver::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    MoveTo(to, kRestingFrames);
    Release();
}

void UiDriver::Press(Vec2 point) {
    _finger = point;
    Input().SendMouseDown(point);
    Flush();
}

void UiDriver::MoveTo(Vec2 point, int frames) {
    const Vec2 from = std::exchange(_finger, point);
    for (int frame = 1; frame <= frames; ++frame) {
        Input().SendMouseMove(Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
        Flush();
    }
}

void UiDriver::Release() {
    Input().SendMouseUp(_finger);
    Flush();
}

void UiDriver::TurnWheel(Vec2 point, Vec2 notches) {
    _finger = point;
    Input().SendMouseMove(point);
    Input().SendWheel(notches);
    Flush();
}

void UiDriver::Type(std::string_view text) {
    Input().SendText(std::string(text));
    Flush();
}

void UiDriver::PressKey(Key key, int times) {
    for (int i = 0; i < times; ++i) {
        Input().SendKey(key);
    }
    Flush();
}

bool UiDriver::Fill(const InputField& field, std::string_view text) {
    const auto length = static_cast<int>(DecodeUtf8(field.GetText()).size());
    if (!Tap(field)) {
        return false;
    }
    PressKey(Key::End);
    PressKey(Key::Backspace, length);
    Type(text);
    PressKey(Key::Enter);
    return true;
}

void UiDriver::Flush() {
    while (Input().HasPendingEvents()) {
        _stepFrame();
    }
}

} // namespace engine
