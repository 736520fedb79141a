/*
 * Runs the engine frame by frame at a fixed step and measures time by the frames counted, so
 * waits, the film and the stuck limit share one clock. `Launch`, `Wait` and the driver all advance
 * through `Step`, which is where the film takes its pictures. Pictures are drawn offscreen, on
 * demand.
 */
#include "playtest/Session.h"

#include "engine/core/Clock.h"
#include "engine/input/Screen.h"
#include "engine/platform/Build.h"
#include "engine/platform/Offscreen.h"
#include "engine/scene/World.h"
#include "game/flow/Game.h"
#include "game/flow/SceneLoadingWindow.h"

using namespace engine;

namespace playtest {
namespace {

constexpr double kSecondsUntilStuck = 300.0;
constexpr int kSecondsBetweenPictures = 2;

} // namespace

// `MakeEngineOptions` runs while the engine is being built and reads the options and the temporary
// folder, and its log sink counts into `_errors`. These three must stay declared ahead of
// `_engine`.
Session::Session(const Options& options)
    : _options(options), _engine(MakeEngineOptions()), _driver([this] { Step(); }) {
    Screen().Resize(options.screenSize);
}

// Defined here because the header only forward-declares `Offscreen`, and its owning pointer needs
// the full type to delete it.
Session::~Session() = default;

EngineOptions Session::MakeEngineOptions() {
    const auto& [data, content] = std::tie(_options.dataFolder, _options.contentFolders);
    return {
        .contentFolders = content.empty() ? std::vector{build::ContentFolder()} : content,
        .atlasFolder = build::AtlasFolder(),
        .dataFolder = data.empty() ? _temporaryFolder.Path() : std::filesystem::absolute(data),
        .seed = _options.seed,
        .simulatedStart = DateTime::FromCivil({.year = 2030}, DateTimeKind::Utc),
        .logSink =
            [this](LogLevel level, std::string_view message) {
                _errors += level == LogLevel::Error ? 1 : 0;
                WriteToStandardError(level, message);
            },
    };
}

void Session::Launch() {
    game::StartGame();
    // First steps until a loading window appears, then until none is left. Without the first pass
    // it would return before loading had begun to show.
    for (const bool isLoading : {true, false}) {
        while (TheWorld().FindAll<game::SceneLoadingWindow>().empty() == isLoading && !IsStuck()) {
            Step();
        }
    }
}

void Session::Step() {
    _engine.Step(1.0f / static_cast<float>(_options.framesPerSecond));
    const int framesPerPicture = kSecondsBetweenPictures * _options.framesPerSecond;
    // At 60 frames a second a picture is due every 120 frames, so frame 240 becomes `00002.png`.
    if (!_filmFolder.empty() && Time().FrameCount() % framesPerPicture == 0) {
        SavePicture(_filmFolder / fmt::format("{:05}.png", Time().FrameCount() / framesPerPicture));
    }
}

void Session::Wait(double seconds) {
    // Counted in frames, so that a wait takes as many wherever it begins: a sum of seconds would sometimes come out a
    // hair short and take one more.
    const auto frames = static_cast<int>(std::ceil(seconds * _options.framesPerSecond - kTimeTolerance));
    for (int frame = 0; frame < frames; ++frame) {
        Step();
    }
}

double Session::Seconds() const {
    return static_cast<double>(Time().FrameCount()) / _options.framesPerSecond;
}

bool Session::IsStuck() const {
    return Seconds() - _latestProgress > kSecondsUntilStuck;
}

Screenshot Session::Capture() {
    if (!_offscreen) {
        _offscreen = std::make_unique<Offscreen>();
    }
    return _offscreen->Capture(_engine);
}

int Session::SavePicture(const std::filesystem::path& file) {
    const Screenshot shot = Capture();
    shot.picture.SavePng(std::filesystem::absolute(file));
    return shot.drawCalls;
}

void Session::Film(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    _filmFolder = folder;
}

} // namespace playtest
