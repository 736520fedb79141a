/*
 * Fills the player's and the opponent's profile cards and keeps the player's name and avatar index
 * in the save. Both cards are copies taken when their setup method runs, with trophies from the
 * wallet. A later change of name or avatar goes to the field and the player's card together, then
 * to listeners, then to the save.
 */
#include "game/progression/player/PlayersInfoService.h"

#include "engine/core/Log.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/saves/SaveService.h"
#include "game/frame/tools/EnumerableRandomExtensions.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/player/PlayersInfoConfig.h"
#include "game/progression/upgrades/UpgradesConfig.h"

using namespace engine;

namespace game {
namespace {

constexpr int kMinEnemyTrophies = 25;
// The save key of the name. `FillInitializableProperty` compares against it too, so both uses must
// stay the same.
constexpr std::string_view kPlayerName = "PlayerName";

const PlayersInfoConfig& Config() {
    return *ConfigsData::PlayersInfoConfig();
}

} // namespace

PlayersInfoService& Service::PlayersInfo() {
    return Get<PlayersInfoService>();
}

void PlayersInfoService::SetupPlayerProfile() {
    // An empty name, also one set through `ChangePlayerName`, is replaced by the config's default
    // here.
    if (PlayerName.empty()) {
        PlayerName = Config().PlayerName;
    }
    const HeroData* hero = ConfigsData::Upgrades()->GetHeroData(kPlayerCardHero);
    PlayerProfileData = {.profileIcon = Config().GetAvatarIconAtIndex(AvatarIndex),
                         .nameString = PlayerName,
                         .heroIcon = hero != nullptr ? hero->Icon() : nullptr,
                         .trophyCount = Service::Wallet().GetAmountOf(CurrencyType::Trophies)};
}

void PlayersInfoService::SetupEnemyProfile() {
    // Stored before the card is built, as the card takes its hero icon from the same pick.
    EnemyHeroData = PickEnemyHero();
    const std::string name = Config().GetRandomName();
    const Sprite* avatar = Config().GetRandomAvatar();
    const std::int64_t trophies = Service::Wallet().GetAmountOf(CurrencyType::Trophies);
    // Added in 64 bits and then narrowed, so a huge trophy count is capped instead of wrapping.
    // With 10 trophies and a change of -30 the sum is -20, and the card shows the minimum of 25.
    const int shownTrophies = SaturateToInt(trophies + RandomElement(Config().TrophyChange, Random()));
    EnemyProfileData = {.profileIcon = avatar,
                        .nameString = name,
                        .heroIcon = EnemyHeroData->Icon(),
                        .trophyCount = std::max(shownTrophies, kMinEnemyTrophies)};
}

const HeroData* PlayersInfoService::PickEnemyHero() const {
    return RandomElement(ConfigsData::Upgrades()->HeroDatas(), Random());
}

void PlayersInfoService::ChangePlayerName(const std::string& name) {
    PlayerName = name;
    PlayerProfileData.nameString = name;
    OnNameChange.Raise(name);
    // At once, as a quit closes no window.
    Service::Save().SaveGame(kDefaultSave);
}

void PlayersInfoService::ChangePlayerAvatar(int avatarIndex) {
    // Choosing the current avatar again raises no event and writes no save.
    if (avatarIndex == AvatarIndex) {
        return;
    }
    AvatarIndex = avatarIndex;
    PlayerProfileData.profileIcon = Config().GetAvatarIconAtIndex(avatarIndex);
    OnAvatarChange.Raise();
    Log().Info("SAVE AVATAR");
    Service::Save().SaveGame(kDefaultSave);
}

std::vector<Saveable> PlayersInfoService::SaveableProperties() {
    return {Saveable(kPlayerName, PlayerName).Initializable(), Saveable("AvatarIndex", AvatarIndex).Initializable()};
}

void PlayersInfoService::FillInitializableProperty(const Saveable& property) {
    if (property.Name() == kPlayerName) {
        PlayerName = Config().PlayerName;
    } else {
        // The only other property is the avatar index, so a third one would need a branch of its
        // own. A result of -1 still shows the first avatar.
        AvatarIndex = Config().GetAvatarIndex(Config().PlayerAvatar);
    }
}

} // namespace game
