/*
 * Starts Xvfb and points DISPLAY at it, then puts the former value back and ends the server when
 * destroyed.
 */
#include "support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>

namespace engine {

VirtualDisplay::VirtualDisplay() {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // The server writes its display number and a newline to its output. Without the wait for the
    // newline, half a number could be read; "12\n" becomes ":12".
    while (!_server.Output().ends_with('\n')) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("Xvfb did not start");
        }
        std::this_thread::sleep_for(5ms);
    }
    if (const char* display = std::getenv("DISPLAY")) {
        _formerDisplay = display;
    }
    setenv("DISPLAY", fmt::format(":{}", std::stoi(_server.Output())).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (_formerDisplay) {
        setenv("DISPLAY", _formerDisplay->c_str(), 1);
    } else {
        // A variable that was unset is removed again, not left empty.
        unsetenv("DISPLAY");
    }
    // Killed outright, it would leave its socket behind.
    _server.Signal(SIGTERM);
    _server.Wait();
}

} // namespace engine
