#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace engine {
class Sprite;
class TextAsset;
} // namespace engine

namespace game {

/// A new player's profile, and what opponents are made up from.
class PlayersInfoConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<PlayersInfoConfig>& fields);
    static bool CheckIfFolderExists(const std::filesystem::path& path);

    std::string GetRandomName() const;

    /// In the order of their file names. Saves hold an index into it, so a new avatar must sort last.
    const std::vector<const engine::Sprite*>& AvatarSprites() const;

    const engine::Sprite* GetRandomAvatar() const;

    /// The first for an index that is out of range.
    const engine::Sprite* GetAvatarIconAtIndex(int index) const;

    /// 0 for none, and -1 for a sprite that is no avatar.
    int GetAvatarIndex(const engine::Sprite* avatar) const;

    std::string PlayerName = "Player";
    const engine::Sprite* PlayerAvatar = nullptr;
    engine::Vec2 OpponentSearchTime{0.0f}; ///< The least and the most seconds.
    float OpponentSearchFadeOutDuration = 0.5f;

    /// An opponent has the player's trophies and one of these.
    std::vector<int> TrophyChange;

private:
    std::string FindFault() const;
    std::vector<std::string> ReadNamesFromFile() const;

    const engine::TextAsset* namesFile = nullptr;
    std::string avatarsFolderPath;

    mutable std::vector<std::string> _playerNames;
    mutable std::vector<const engine::Sprite*> _avatarSprites;
};

} // namespace game
