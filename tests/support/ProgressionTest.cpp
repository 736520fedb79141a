/*
 * Writes a small set of upgrades before any service starts, and reads or edits the save file
 * directly. A test can rewrite heroes or roster until it calls StartServices.
 */
#include "support/ProgressionTest.h"

#include "engine/core/Files.h"

using namespace engine;

namespace game {

ProgressionTest::ProgressionTest() {
    for (const char* name : {"A", "B", "C", "D"}) {
        WriteHero(name, "prices: [100, 200, 300]\nStats: [DamageValueStatGroup: [10, 12, 15]]");
    }
    WriteContent("Keep.yaml", "{type: UpgradeData, UnlockAtLevel: 2, prices: [0], Stats: [MaxHpValueStatGroup: 20]}");
    WriteRoster("[A]");
}

void ProgressionTest::WriteHero(const std::string& name, const std::string& fields) {
    // The fields follow the type as top-level YAML keys, one to a line.
    WriteContent(name + ".yaml", "type: HeroData\n" + fields);
}

void ProgressionTest::WriteRoster(const std::string& defaultHeroes) {
    // The default heroes are given as a YAML list, such as "[A, B]".
    WriteContent("Configs/Upgrades/UpgradesConfig.yaml",
                 "type: UpgradesConfig\nUpgradeDatas: [A, Keep, B, C, D]\nDefaultHeroes: " + defaultHeroes);
}

void ProgressionTest::SetAmount(CurrencyType type, int amount) {
    // Adds the difference, which may be negative: going from 80 to 50 adds -30.
    Service::Wallet().Add(type, amount - Service::Wallet().GetAmountOf(type));
}

void ProgressionTest::Store(const std::string& saveable, const std::string& property, const SaveValue& value) {
    // The whole save is read, extended and written back, so what it already held is kept.
    SaveContainers save = ReadSave();
    save[saveable].Properties.push_back({property, value});
    WriteFileAtomically(SaveService::GetFilePath(kDefaultSave), SerializeSave(save));
}

SaveContainers ProgressionTest::ReadSave() {
    const std::filesystem::path file = SaveService::GetFilePath(kDefaultSave);
    // Before the first save there is no file, and an empty save lets Store create one.
    return std::filesystem::exists(file) ? DeserializeSave(ReadFile(file)) : SaveContainers();
}

} // namespace game
