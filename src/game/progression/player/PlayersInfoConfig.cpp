/*
 * Supplies names and avatars for players, picked at random or by index. Both lists are read at
 * first use and then kept, even though the methods are const. FindFault() is the asset's own
 * check, and the getters rely on what it demands: at least one avatar, and at least one name if
 * there is a names file.
 */
#include "game/progression/player/PlayersInfoConfig.h"

#include <sstream>

#include "engine/assets/Fields.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/frame/tools/EnumerableRandomExtensions.h"

using namespace engine;

namespace game {

void PlayersInfoConfig::Describe(Fields<PlayersInfoConfig>& fields) {
    fields.Add("PlayerName", &PlayersInfoConfig::PlayerName);
    fields.Add("PlayerAvatar", &PlayersInfoConfig::PlayerAvatar).Optional();
    fields.Add("namesFile", &PlayersInfoConfig::namesFile).Optional();
    fields.Add("avatarsFolderPath", &PlayersInfoConfig::avatarsFolderPath).NotEmpty();
    fields.Add("OpponentSearchTime", &PlayersInfoConfig::OpponentSearchTime);
    fields.Add("OpponentSearchFadeOutDuration", &PlayersInfoConfig::OpponentSearchFadeOutDuration).AtLeast(0.0f);
    fields.Add("TrophyChange", &PlayersInfoConfig::TrophyChange).NotEmpty();
    fields.Check(&PlayersInfoConfig::FindFault);
}

bool PlayersInfoConfig::CheckIfFolderExists(const std::filesystem::path& path) {
    // With an error code, a path that can't be reached gives false instead of an exception.
    std::error_code unreachable;
    return std::filesystem::is_directory(path, unreachable);
}

std::string PlayersInfoConfig::GetRandomName() const {
    if (namesFile == nullptr) {
        return "File Missing";
    }
    // An empty list means not read yet, so a file without names would be read again at each call.
    if (_playerNames.empty()) {
        Log().Info("ReadNamesFromFile");
        _playerNames = ReadNamesFromFile();
    }
    return RandomElement(_playerNames, Random());
}

const std::vector<const Sprite*>& PlayersInfoConfig::AvatarSprites() const {
    if (_avatarSprites.empty()) {
        _avatarSprites = Assets().LoadAll<Sprite>(avatarsFolderPath);
    }
    return _avatarSprites;
}

const Sprite* PlayersInfoConfig::GetRandomAvatar() const {
    return RandomElement(AvatarSprites(), Random());
}

const Sprite* PlayersInfoConfig::GetAvatarIconAtIndex(int index) const {
    // An index out of range, such as the -1 of GetAvatarIndex(), falls back to the first avatar.
    return AvatarSprites().at(index >= 0 && index < std::ssize(AvatarSprites()) ? index : 0);
}

int PlayersInfoConfig::GetAvatarIndex(const Sprite* avatar) const {
    if (avatar == nullptr) {
        // No avatar counts as the first one, which lets the optional PlayerAvatar pass FindFault()
        // when it is not set.
        return 0;
    }
    const auto found = std::ranges::find(AvatarSprites(), avatar);
    return found != AvatarSprites().end() ? static_cast<int>(found - AvatarSprites().begin()) : -1;
}

std::string PlayersInfoConfig::FindFault() const {
    if (AvatarSprites().empty()) {
        return "there is no avatar in " + avatarsFolderPath;
    }
    if (GetAvatarIndex(PlayerAvatar) < 0) {
        return "PlayerAvatar is not in " + avatarsFolderPath;
    }
    // The file is read directly here, so the check leaves the kept names unfilled. An empty string
    // means no fault.
    return namesFile != nullptr && ReadNamesFromFile().empty() ? "its namesFile holds no name" : "";
}

std::vector<std::string> PlayersInfoConfig::ReadNamesFromFile() const {
    constexpr std::string_view kWhiteSpace = " \t\r\v\f";
    std::vector<std::string> names;
    std::istringstream lines(namesFile->Text());
    for (std::string line; std::getline(lines, line);) {
        // Hyphens go before the trimming, so that the space behind a leading one is trimmed too:
        // "- Fox-Trot " becomes "FoxTrot". Spaces inside a name stay.
        std::erase(line, '-');
        // On a line of white space alone the search gives npos, and npos + 1 wraps to 0, so the
        // whole line is erased and then skipped. The set includes \r, which getline leaves at the
        // end of lines that end in \r\n.
        line.erase(line.find_last_not_of(kWhiteSpace) + 1);
        line.erase(0, line.find_first_not_of(kWhiteSpace));
        if (!line.empty()) {
            names.push_back(line);
        }
    }
    return names;
}

} // namespace game
