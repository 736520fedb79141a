/*
 * Drives a real window on a virtual display with xdotool and checks that its events arrive in the
 * engine's screen and input state. It also measures the frame pacer against the clock and checks
 * which addresses the device refuses to open.
 */
#include <ctime>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/ui/Button.h"
#include "support/Peers.h"
#include "support/UiTest.h"
#include "support/VirtualDisplay.h"

namespace engine {
namespace {

using WindowTest = UiTest;

TEST_F(WindowTest, ARealMouseAndKeyboardReachTheGameAfterAResize) {
    if (!RequirePeers({"Xvfb", "xdotool"})) {
        return;
    }
    Show("{rect: {anchor: TopLeft, position: [200, -200], size: 200}, components: {Button: {}, Image: {}}}");
    int clicks = 0;
    Get<Button>()->Clicked.Add([&] { ++clicks; });

    const VirtualDisplay display;
    Window window(GetEngine(), "Probe");
    // Runs the xdotool command on the window named Probe while this thread keeps running frames,
    // since the window handles its events only there. It gives up after 1200 frames and returns
    // whether the condition holds.
    const auto after = [&](std::vector<std::string> command, const std::function<bool()>& condition) {
        command.insert(command.begin(), {"xdotool", "search", "--sync", "--name", "Probe"});
        const Process xdotool(command);
        for (int frame = 0; frame < 1200 && !condition(); ++frame) {
            window.RunFrame();
        }
        return condition();
    };
    EXPECT_EQ(Screen().Size(), Vec2Int(530, 942)) << "a portrait that fits the desktop";

    ASSERT_TRUE(after({"windowsize", "300", "600"}, [] { return Screen().Size() == Vec2Int(300, 600); }));
    // The canvas is 1000 units wide and the window now 300 pixels, so the button's centre at 200
    // units lies at pixel 60.
    EXPECT_TRUE(after({"mousemove", "--window", "%1", "60", "60", "click", "1"}, [&] { return clicks == 1; }));
    // X reports the wheel as buttons, and button 4 is one notch upwards.
    EXPECT_TRUE(after({"click", "--window", "0", "4"}, [] { return Input().Wheel() == Vec2(0, 1); }));
    EXPECT_TRUE(after({"windowfocus", "--sync", "%1", "key", "--window", "0", "BackSpace"},
                      [] { return Input().WasPressed(Key::Backspace); }));
}

TEST(FramePacerTest, ItSleepsBetweenFramesAndTellsHowLongTheyTook) {
    FramePacer pacer;
    const std::clock_t start = std::clock();
    float seconds = 0.0f;
    for (int frame = 0; frame <= 10; ++frame) {
        seconds += pacer.WaitForNextFrame(50);
    }
    // The first of the 11 calls has no frame before it, so ten intervals of 20 ms count, 0.2
    // seconds less a little rounding.
    EXPECT_GE(seconds, 0.199f);
    // std::clock counts processor time, so waiting in a busy loop would exceed these 50 ms.
    EXPECT_LT(std::clock() - start, CLOCKS_PER_SEC / 20);
}

TEST_F(WindowTest, TheDeviceOpensNothingButWebPages) {
    EXPECT_NO_THROW(Device().OpenWebPage("https://example.org/privacy"));
    for (const char* address : {"file:///etc/passwd", "/bin/sh", "--help", ""}) {
        EXPECT_THROW(Device().OpenWebPage(address), std::invalid_argument) << address;
    }
    EXPECT_THROW(Device().OpenLocalPage("/bin/sh"), std::invalid_argument);
}

} // namespace
} // namespace engine
