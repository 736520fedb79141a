/*
 * Times start-up from outside, by running a probe program to its end in each iteration: one probe
 * goes as far as the game's first screen, the other only opens a window and serves as the floor.
 */
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/core/Files.h"
#include "engine/platform/Build.h"
#include "engine/platform/Process.h"

using namespace engine;

namespace {

/// Each run is a new process. Without a display, its window is one that nobody sees.
void RunProbe(benchmark::State& state, const std::vector<std::string>& command) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        // A driver that the environment already names is kept.
        setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    }
    for ([[maybe_unused]] auto _ : state) {
        // A failed run ends the benchmark with the probe's error output, so that an early exit
        // does not pass for a fast start.
        if (const ProcessResult result = RunProcess(command); result.exitCode != 0) {
            state.SkipWithError(result.errors.c_str());
            break;
        }
    }
}

void OpenWindow(benchmark::State& state) {
    RunProbe(state, {OPEN_WINDOW_PROBE});
}

void FirstScreen(benchmark::State& state) {
    const TemporaryFolder data;
    const auto sample = build::ContentFolder().parent_path() / "tests/game/frame/saves/samples/veteran.wqj";
    // Written once before the loop, so all runs share the folder and whatever an earlier run left
    // in it.
    WriteFileAtomically(data.Path() / "Saves/DefaultSave.wqj", ReadFile(sample));
    RunProbe(state, {FIRST_SCREEN_PROBE, data.Path()});
}

BENCHMARK(FirstScreen)->Name("Startup/FirstScreen")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow)->Name("Floor/OpenWindow")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
