#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/frame/saves/ISaveable.h"
#include "game/frame/services/Service.h"
#include "game/progression/player/ProfileInfoData.h"

namespace game {

class HeroData;

/// Keeps the player's name and avatar, and makes up the two profile cards. A new name or avatar is saved at once.
class PlayersInfoService final : public IService, public ISaveable {
public:
    /// The hero on the player's card, whoever is in the team.
    static constexpr std::string_view kPlayerCardHero = "HeroArcherData";

    PlayersInfoService() { RegisterSaveable(); }

    void SetupPlayerProfile();

    /// Only for show: the opponent's team comes from the level.
    void SetupEnemyProfile();
    const HeroData* PickEnemyHero() const;

    void ChangePlayerName(const std::string& name);
    void ChangePlayerAvatar(int avatarIndex);

    std::string SaveableName() const override { return "PlayersInfoService"; }
    std::vector<Saveable> SaveableProperties() override;
    void FillInitializableProperty(const Saveable& property) override;

    std::string PlayerName;
    int AvatarIndex = 0;
    ProfileInfoData PlayerProfileData;
    ProfileInfoData EnemyProfileData;
    const HeroData* EnemyHeroData = nullptr;

    engine::Event<const std::string&> OnNameChange;
    engine::Event<> OnAvatarChange;
};

} // namespace game
