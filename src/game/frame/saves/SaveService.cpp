/*
 * Keeps one entry per saveable name in memory and moves them all between that store and a save
 * file. Saving first calls every registered saveable, then writes the whole store; loading fills
 * the store from the file or its backup, then calls every saveable to load. Files that failed to
 * load are listed and must be moved away before the next write. A flag holds back saves asked for
 * while loading is under way.
 */
#include "game/frame/saves/SaveService.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/ScopeExit.h"

using namespace engine;

namespace game {
namespace {

namespace fs = std::filesystem;

/// Five hundred times a veteran's save.
constexpr std::uintmax_t kMaxFileSize = 4 << 20;

} // namespace

SaveService& Service::Save() {
    return Get<SaveService>();
}

fs::path SaveService::GetDirectoryPath() {
    return App().DataFolder() / "Saves";
}

fs::path SaveService::GetFilePath(std::string_view saveName) {
    // The += adds to the file name without a separator: "DefaultSave" becomes
    // "Saves/DefaultSave.wqj", and its backup "Saves/DefaultSave.wqj.backup".
    return (GetDirectoryPath() / saveName) += ".wqj";
}

fs::path SaveService::GetBackupPath(std::string_view saveName) {
    return GetFilePath(saveName) += ".backup";
}

void SaveService::DeleteSaveFile(std::string_view saveName) {
    Preferences().DeleteAll();
    // The backup goes first. In the other order, a failure between the two would leave LoadGame an
    // older save to bring back.
    fs::remove(GetBackupPath(saveName));
    fs::remove(GetFilePath(saveName));
}

void SaveService::DeleteAllSaveFiles() {
    Preferences().DeleteAll();
    fs::remove_all(GetDirectoryPath());
}

void SaveService::Register(ISaveable& saveable) {
    if (std::ranges::find(_saveables, Ref<ISaveable>(saveable)) == _saveables.end()) {
        _saveables.emplace_back(saveable);
    }
}

void SaveService::Unregister(ISaveable& saveable) {
    // The entry in the store stays, so it is still written with later saves. RemoveSaveData is
    // what drops it.
    std::erase(_saveables, Ref<ISaveable>(saveable));
}

void SaveService::InsertSaveData(ISaveable& saveable) {
    // An old entry is replaced whole, so properties the saveable no longer lists go with it.
    _saveContainers[saveable.SaveableName()] = SaveExtension::GetSaveData(saveable);
}

const SaveData* SaveService::TryGetSaveData(const ISaveable& saveable) const {
    return _saveContainers.Find(saveable.SaveableName());
}

void SaveService::RemoveSaveData(const ISaveable& saveable) {
    _saveContainers.Remove(saveable.SaveableName());
}

bool SaveService::SaveGame(std::string_view saveName) {
    if (!_isLoading) {
        return WriteContainers(saveName);
    }
    // Saving now would store saveables that have not loaded yet over their good entries. Each name
    // is noted once, and true means only that it was noted: the result of the later write does not
    // reach this caller.
    if (std::ranges::find(_savesAskedForDuringLoad, saveName) == _savesAskedForDuringLoad.end()) {
        _savesAskedForDuringLoad.emplace_back(saveName);
    }
    return true;
}

Task<bool> SaveService::SaveGameAsync(std::string saveName) {
    // The name is taken by value so that it lives as long as the coroutine does. Nothing is
    // awaited here, so the save itself runs in one go.
    co_return SaveGame(saveName);
}

void SaveService::LoadGame(std::string_view saveName) {
    std::optional<SaveContainers> containers = ReadContainers(GetFilePath(saveName));
    if (!containers) {
        containers = ReadContainers(GetBackupPath(saveName));
    }
    _saveContainers = std::move(containers).value_or(SaveContainers());
    try {
        // A failure here must not stop the load. The file stays listed, and WriteContainers tries
        // again before it writes.
        SetUnusableFilesAside();
    } catch (const fs::filesystem_error& error) {
        Log().Error("The damaged save cannot be set aside, and nothing is saved until it can be: {}", error.what());
    }

    {
        _isLoading = true;
        // Clears the flag even when a Load throws. The block ends before the noted saves are run,
        // since SaveGame would otherwise just note them again.
        const ScopeExit loaded([this] { _isLoading = false; });
        for (const Ref<ISaveable>& saveable : Saveables()) {
            if (saveable) {
                saveable->Load();
            }
        }
    }
    for (const std::string& name : std::exchange(_savesAskedForDuringLoad, {})) {
        SaveGame(name);
    }
}

std::optional<SaveContainers> SaveService::ReadContainers(const fs::path& file) {
    std::error_code unreachable;
    // Only a file that is surely absent is passed over in silence. A dangling link or an
    // unreadable folder goes on to fail below, and so is logged and listed.
    if (fs::symlink_status(file, unreachable).type() == fs::file_type::not_found) {
        return std::nullopt;
    }
    try {
        // Checked before the file is read into memory. The limit is 4 << 20, or 4,194,304 bytes.
        if (fs::file_size(file) > kMaxFileSize) {
            throw std::runtime_error("it is far too large");
        }
        SaveContainers containers = DeserializeSave(ReadFile(file));
        // Every entry is tried against its registered saveable before any of them is changed. One
        // property of the wrong type rejects the whole file, so the backup gets its turn instead
        // of a load that stops halfway.
        for (const Ref<ISaveable>& saveable : _saveables) {
            if (const SaveData* saveData = saveable ? containers.Find(saveable->SaveableName()) : nullptr) {
                SaveExtension::CheckSaveData(*saveable, *saveData);
            }
        }
        return containers;
    } catch (const std::runtime_error& error) {
        Log().Error("The save {} cannot be used and is set aside: {}", file.string(), error.what());
        _unusableFiles.push_back(file);
        return std::nullopt;
    }
}

bool SaveService::WriteContainers(std::string_view saveName) {
    for (const Ref<ISaveable>& saveable : Saveables()) {
        if (saveable) {
            saveable->Save();
        }
    }
    try {
        // This has to come before the write, which would otherwise replace the unusable file. When
        // it throws, the write is skipped and the save counts as failed.
        SetUnusableFilesAside();
        WriteFileAtomically(GetFilePath(saveName), SerializeSave(_saveContainers), GetBackupPath(saveName));
        _writeFailures.Succeeded();
        return true;
    } catch (const fs::filesystem_error& error) {
        _writeFailures.Failed(error);
        return false;
    }
}

void SaveService::SetUnusableFilesAside() {
    // One that cannot be moved stays listed, and fails every save until it can be.
    for (; !_unusableFiles.empty(); _unusableFiles.pop_back()) {
        // A file that has gone in the meantime is just dropped from the list. The link itself is
        // looked at, not its target, so a dangling link is moved too.
        if (fs::exists(fs::symlink_status(_unusableFiles.back()))) {
            SetFileAside(_unusableFiles.back());
        }
    }
}

void SaveService::ResetService() {
    _saveables.clear();
    _saveContainers.Clear();
}

} // namespace game
