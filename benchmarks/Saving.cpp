/*
 * Times the saving of a veteran's progress, next to the floor of writing the same bytes to the
 * same file without any work by the game. Both start from a fixture that boots the services, loads
 * a sample save in a temporary folder and saves it once, so that the file already holds the
 * service's own output when the floor reads it.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/platform/Build.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/flow/Game.h"
#include "game/flow/PreloadEntry.h"
#include "game/frame/saves/SaveService.h"

using namespace engine;

namespace game {
namespace {

/// The game's services, with a veteran's save loaded.
class Veteran {
public:
    Veteran() {
        RegisterGameTypes();
        const Task<> started = StartServices();
        while (!started.IsFinished()) {
            // No game time passes; the steps are there to move the start-up task on.
            _engine.Step(0.0f);
        }
        started.Result();
        const auto sample = build::ContentFolder().parent_path() / "tests/game/frame/saves/samples/veteran.wqj";
        // The sample must be at the service's own path before LoadGame looks there.
        WriteFileAtomically(SaveService::GetFilePath(kDefaultSave), ReadFile(sample));
        Service::Save().LoadGame(kDefaultSave);
        Service::Save().SaveGame(kDefaultSave);
    }

private:
    TemporaryFolder _data;
    Engine _engine{
        {.contentFolders = {build::ContentFolder()}, .atlasFolder = build::AtlasFolder(), .dataFolder = _data.Path()}};
};

void WriteSave(benchmark::State& state) {
    const Veteran veteran;
    for ([[maybe_unused]] auto _ : state) {
        Service::Save().SaveGame(kDefaultSave);
    }
}

void WriteSameBytes(benchmark::State& state) {
    const Veteran veteran;
    const std::filesystem::path file = SaveService::GetFilePath(kDefaultSave);
    // Read once outside the loop, so that only the writing is timed.
    const std::string bytes = ReadFile(file);
    for ([[maybe_unused]] auto _ : state) {
        WriteFileAtomically(file, bytes);
    }
}

BENCHMARK(WriteSave)->Name("Save/Write")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WriteSameBytes)->Name("Floor/AtomicWrite")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace game
