#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Files.h"
#include "engine/core/Ref.h"
#include "game/frame/saves/ISaveable.h"
#include "game/frame/services/Service.h"

namespace game {

/// The game's one save slot.
inline constexpr std::string_view kDefaultSave = "DefaultSave";

/// Writes the state of all saveables to a file and reads it back. Entries that no saveable of this run claims are
/// written back as they came.
///
/// A save is replaced atomically, and the one before is kept as a backup. A file that cannot be used is never
/// overwritten or deleted: it is renamed aside.
class SaveService final : public IService {
public:
    static std::filesystem::path GetDirectoryPath();
    static std::filesystem::path GetFilePath(std::string_view saveName);
    static std::filesystem::path GetBackupPath(std::string_view saveName);

    /// Both also delete every preference.
    static void DeleteSaveFile(std::string_view saveName);
    static void DeleteAllSaveFiles();

    void Register(ISaveable& saveable);
    void Unregister(ISaveable& saveable);

    void InsertSaveData(ISaveable& saveable);

    /// Null when the save has no entry for it.
    const SaveData* TryGetSaveData(const ISaveable& saveable) const;
    void RemoveSaveData(const ISaveable& saveable);

    /// False when the file could not be written: the old save is whole, and play may go on. Failures in a row, as on
    /// a full disk, are logged once.
    /// During `LoadGame` it only takes note, and the save is written once every saveable has loaded.
    bool SaveGame(std::string_view saveName);
    engine::Task<bool> SaveGameAsync(std::string saveName);

    /// Loads the save, or else its backup, or else starts a new game.
    void LoadGame(std::string_view saveName);

    void DeInit() override { ResetService(); }

private:
    /// A copy, since a saveable may create another while it loads.
    std::vector<engine::Ref<ISaveable>> Saveables() const { return _saveables; }

    std::optional<SaveContainers> ReadContainers(const std::filesystem::path& file);
    bool WriteContainers(std::string_view saveName);
    void SetUnusableFilesAside();
    void ResetService();

    std::vector<engine::Ref<ISaveable>> _saveables;
    SaveContainers _saveContainers;
    std::vector<std::filesystem::path> _unusableFiles;
    std::vector<std::string> _savesAskedForDuringLoad;
    bool _isLoading = false;
    engine::WriteFailureLog _writeFailures{"The game could not be saved", "The game is saved again"};
};

} // namespace game
