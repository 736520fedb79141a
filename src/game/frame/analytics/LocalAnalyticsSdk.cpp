/*
 * Writes analytics reports to a local file, one JSON object a line. The three event methods differ
 * only in the fields they start with; `Append` adds the time and the properties, moves a full file
 * aside and writes the line. File operations report through an error code, so a failing disk costs
 * a report and not the game.
 */
#include "game/frame/analytics/LocalAnalyticsSdk.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/async/Waits.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"

using namespace engine;

namespace game {
namespace {

namespace fs = std::filesystem;

// `report` is taken by value because it is extended here. Without any properties the line has no
// "properties" key at all.
void Append(nlohmann::json report, const EventProperties& properties) {
    report["time"] = std::chrono::floor<std::chrono::seconds>(Time().UtcNow().ToUnixTime()).count();
    for (const auto& [name, value] : properties) {
        report["properties"][name] = value;
    }
    // An indent of -1 keeps the whole object on one line, as the format needs. The `replace`
    // handler puts a substitute character where text is not valid UTF-8; the default handler would
    // throw.
    const std::string line = report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    const fs::path file = LocalAnalyticsSdk::FilePath();
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const std::uintmax_t size = fs::file_size(file, error);
    // The limit is 262144 bytes. With 262000 in the file a line of 144 still fits, while one of
    // 145 moves the file aside first. A file that does not exist yet sets `error` and skips this.
    if (!error && size + line.size() > LocalAnalyticsSdk::kMaxFileSize) {
        fs::rename(file, fs::path(file) += ".old", error);
        if (error) {
            return;
        }
    }
    // A line cut short by a full disk would spoil the next one too, so a failed write takes back what it got down.
    const std::uintmax_t whole = fs::exists(file, error) ? fs::file_size(file, error) : 0;
    std::ofstream stream(file, std::ios::app);
    // `error` is set here if the size before the write could not be read. Then `whole` means
    // nothing, and the file must not be cut to it.
    if (!(stream << line << std::flush) && !error) {
        stream.close();
        fs::resize_file(file, whole, error);
    }
}

} // namespace

fs::path LocalAnalyticsSdk::FilePath() {
    return App().DataFolder() / "Analytics.jsonl";
}

void LocalAnalyticsSdk::SubscribeOnInitFinished(Callback<bool, bool> callback) {
    ReportReady(std::move(callback)).Forget();
}

void LocalAnalyticsSdk::LevelStarted(std::string_view levelName, const EventProperties& properties) {
    Append({{"event", "level_started"}, {"level", levelName}}, properties);
}

void LocalAnalyticsSdk::LevelFinished(bool isCompleted, float score, std::string_view levelName,
                                      const EventProperties& properties) {
    Append({{"event", "level_finished"}, {"level", levelName}, {"completed", isCompleted}, {"score", score}},
           properties);
}

void LocalAnalyticsSdk::CustomEvent(std::string_view name, const EventProperties& properties) {
    Append({{"event", "custom"}, {"name", name}}, properties);
}

Task<> LocalAnalyticsSdk::ReportReady(Callback<bool, bool> callback) {
    const Task<> nextFrame = Yield();
    // The wait keeps the callback from running inside `SubscribeOnInitFinished`, so a subscriber
    // can finish its own set-up first.
    co_await nextFrame;
    callback(/*advertising*/ false, /*analytics*/ false);
}

} // namespace game
