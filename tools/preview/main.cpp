/*
 * Steps an engine through the requested templates or scenes and saves what it then draws as a PNG.
 * The command line fills a Request, Preview builds the engine from it, and SetUp puts the content
 * in place before the first step. A logged error does not stop the run: the picture is still
 * written, but the exit code reports failure.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/input/Screen.h"
#include "engine/platform/Build.h"
#include "engine/platform/Offscreen.h"
#include "engine/platform/ScreenSize.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/flow/Game.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Request {
    std::vector<std::string> templates;
    std::vector<std::filesystem::path> contentFolders;
    std::filesystem::path out = "preview.png";
    std::string size = "540x960";
    float seconds = 0.0f;
    float viewWidth = 10.0f;
};

/// Gives the templates the canvas and the camera that they do not bring themselves.
void SetUp(const Request& request) {
    const Ref<Canvas> canvas = Instantiate(Assets().LoadTemplate<Canvas>("Templates/Widgets/Canvas"));
    for (const std::string& path : request.templates) {
        const Template<> shown = Assets().LoadTemplate(path);
        // A bare widget goes under the shared canvas; a template with its own Canvas, or without a
        // RectTransform, becomes a root.
        const bool needsCanvas = shown.As<RectTransform>() && !shown.As<Canvas>();
        Instantiate(shown, needsCanvas ? Ref(canvas->GetTransform()) : Ref<Transform>());
    }
    // Checked after the loop, so a camera brought by a template wins and viewWidth is then
    // ignored.
    if (!Camera::Main()) {
        Instantiate(Assets().LoadTemplate<Camera>("Preview/Camera"))->SetViewSize(Vec2(request.viewWidth));
    }
}

/// False if an error was logged on the way.
bool Preview(Request request) {
    // Declared before the engine, as is isSound, so that both outlive it: its log sink writes to
    // isSound by reference.
    const TemporaryFolder data;
    bool isSound = true;
    request.contentFolders.insert(request.contentFolders.end(), {build::ContentFolder(), PREVIEW_CONTENT_FOLDER});
    Engine engine({.contentFolders = request.contentFolders,
                   .atlasFolder = build::AtlasFolder(),
                   .dataFolder = data.Path(),
                   .logSink = [&](LogLevel level, std::string_view message) {
                       isSound = isSound && level != LogLevel::Error;
                       WriteToStandardError(level, message);
                   }});
    game::RegisterGameTypes();
    Screen().Resize(ParseScreenSize(request.size));
    SetUp(request);
    // At least one step runs even for 0 seconds; 0.5 seconds gives 30.
    for (int frames = std::max(1, RoundHalfToEven(request.seconds / kFrame)); frames > 0; --frames) {
        engine.Step(kFrame);
    }

    const Screenshot shot = Offscreen().Capture(engine);
    shot.picture.SavePng(std::filesystem::absolute(request.out));
    fmt::print("{}: {} draw call(s)\n", request.out.string(), shot.drawCalls);
    return isSound;
}

} // namespace

int main(int argc, char** argv) try {
    Request request;
    CLI::App app("Draws templates or scenes into a PNG file.", "preview");
    // Options copy these defaults when they are added, so this must come first.
    app.option_defaults()->always_capture_default();
    app.add_option("templates", request.templates, "Such as Templates/Widgets/Panel or Scenes/Game")->required();
    app.add_option("-o,--out", request.out, "The file to write");
    app.add_option("--size", request.size, "Of the screen, in pixels");
    app.add_option("--seconds", request.seconds, "How long the game runs first")->check(CLI::Range(0.0f, 3600.0f));
    app.add_option("--view", request.viewWidth, "World units across, if no template has a camera")
        ->check(CLI::PositiveNumber);
    // Each --content takes a single folder, or the vector option would also swallow the templates
    // in "--content drafts Scenes/Game".
    app.add_option("--content", request.contentFolders, "A folder of drafts, laid over the shipped content")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    // Returns from main by itself on --help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    return Preview(std::move(request)) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
