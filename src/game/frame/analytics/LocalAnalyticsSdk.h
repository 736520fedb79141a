#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/async/Task.h"
#include "game/frame/analytics/IAnalyticsSdk.h"

namespace game {

/// Analytics that never leave the machine: a line of JSON a report, in a file of the data folder. A full file becomes
/// "<name>.old", in place of the one before. A report that cannot be written is dropped.
class LocalAnalyticsSdk final : public IAnalyticsSdk, public engine::Tracked {
public:
    static constexpr std::uintmax_t kMaxFileSize = 256 << 10;

    static std::filesystem::path FilePath();

    /// It is ready in the next frame.
    void SubscribeOnInitFinished(engine::Callback<bool, bool> callback) override;

    void LevelStarted(std::string_view levelName, const EventProperties& properties) override;
    void LevelFinished(bool isCompleted, float score, std::string_view levelName,
                       const EventProperties& properties) override;
    void CustomEvent(std::string_view name, const EventProperties& properties) override;

private:
    engine::Task<> ReportReady(engine::Callback<bool, bool> callback);
};

} // namespace game
