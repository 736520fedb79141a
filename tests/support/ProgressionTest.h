#pragma once

#include <string>

#include "game/frame/saves/SaveService.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "support/GameTest.h"

namespace game {

/// A small roster in place of the shipped one: the heroes A to D, of three levels at 100, 200 and 300 coins, and Keep,
/// which is no hero. A new player has A.
class ProgressionTest : public GameTest {
protected:
    using Levels = engine::OrderedMap<std::string, int>;
    using Names = std::vector<std::string>;

    ProgressionTest();

    void WriteHero(const std::string& name, const std::string& fields);
    void WriteRoster(const std::string& defaultHeroes);

    static const HeroData& Hero(const std::string& name) { return engine::Assets().Load<HeroData>(name); }
    static int LevelOf(const std::string& name) { return Service::Upgrades().GetUpgradeLevel(Hero(name)); }
    static void SetAmount(CurrencyType type, int amount);

    /// Adds a property to the save that the next start will find.
    static void Store(const std::string& saveable, const std::string& property, const SaveValue& value);

    /// As it stands in the file now.
    template <class T>
    static T Stored(const std::string& saveable, const std::string& property) {
        return ReadSave()[saveable].GetProperty<T>(property);
    }

    /// In a form that matchers can walk.
    template <class Key>
    static std::vector<std::pair<Key, int>> Entries(const engine::OrderedMap<Key, int>& map) {
        return {map.begin(), map.end()};
    }

    /// Whether the file has been written since this was last asked. It deletes the file to find out.
    static bool TakeSave() { return std::filesystem::remove(SaveService::GetFilePath(kDefaultSave)); }

private:
    static SaveContainers ReadSave();
};

} // namespace game
