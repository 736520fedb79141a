#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/TemporaryFolder.h"

namespace game {

/// A file of tests/game/frame/saves/samples.
std::string ReadSample(const std::string& name);

/// A reader of saves that is built on the serialiser which wrote the samples, and shares no code with ours.
class SaveDump {
public:
    /// Nothing, and the test is marked as `RequirePeers` does, if it cannot be built here.
    static std::optional<SaveDump> Build();

    /// The save as sorted JSON; empty if it cannot be read.
    std::string Read(const std::filesystem::path& save) const;

    /// Empty if the save holds all that `expectedJson` does, whatever else it holds.
    std::string FirstLineLost(std::string expectedJson, const std::filesystem::path& save) const;

private:
    std::filesystem::path Program() const { return _folder->Path() / "SaveDump.exe"; }

    std::shared_ptr<engine::TemporaryFolder> _folder = std::make_shared<engine::TemporaryFolder>();
};

} // namespace game
