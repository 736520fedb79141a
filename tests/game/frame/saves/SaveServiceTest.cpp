/*
 * Plays saves and loads through the save service with a small saveable of its own. SaveDay and
 * LoadDay each make a new Diary, so a day can pass from one to the other only through the files.
 * The tests cover missing and out-of-range values, a save requested during a load, unusable files,
 * failing writes and deletion.
 */
#include <csignal>

#include <sys/resource.h>

#include "engine/core/Callback.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/ScopeExit.h"
#include "game/frame/saves/SaveService.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace game {
namespace {

namespace fs = std::filesystem;

class Diary final : public Tracked, public ISaveable {
public:
    // Registers in the body, after _name is set, so that SaveableName already gives the right
    // name.
    explicit Diary(std::string name) : _name(std::move(name)) { RegisterSaveable(); }

    std::string SaveableName() const override { return _name; }

    std::vector<Saveable> SaveableProperties() override {
        // Only Day is marked for filling in and for validation, so both methods below can set it
        // without looking at their argument.
        return {Saveable("Day", day).Initializable().Validatable(), Saveable("Mood", mood)};
    }

    // Runs in the middle of a load when the save has no Day, and onFill lets a test act at that
    // moment. It may be left unset.
    void FillInitializableProperty(const Saveable& /*property*/) override {
        day = 1;
        onFill();
    }

    void ValidateProperty(const Saveable& /*property*/) override { day = std::min(day, 100); }

    int day = 0;
    std::string mood = "calm";
    Callback<> onFill;

private:
    std::string _name;
};

class SaveServiceTest : public EngineTest {
protected:
    SaveServiceTest() { Service::Register(std::make_unique<SaveService>()); }

    static bool SaveDay(int day) {
        Diary diary("Diary");
        diary.day = day;
        return Service::Save().SaveGame(kDefaultSave);
    }

    // A new Diary starts at 0, so a result of 1 shows that the missing day was filled in.
    static int LoadDay() {
        const Diary diary("Diary");
        Service::Save().LoadGame(kDefaultSave);
        return diary.day;
    }

    // Members are initialised before the constructor's body, so the registry exists when the
    // service is registered in it.
    const std::unique_ptr<Service> registry = Service::Create();
    const fs::path file = SaveService::GetFilePath(kDefaultSave);
};

TEST_F(SaveServiceTest, WhatTheSaveLacksIsFilledInAndWhatItHasIsRepaired) {
    EXPECT_EQ(LoadDay(), 1);
    // The 500 is written as it is. The limit of 100 is applied when the value is loaded.
    ASSERT_TRUE(SaveDay(500));
    EXPECT_EQ(LoadDay(), 100);
}

TEST_F(SaveServiceTest, ASaveAskedForDuringTheLoadWaitsForTheSaveablesThatLoadLater) {
    SaveDay(7);
    {
        Diary early("Early");
        // Early loads first and asks for a save while the Diary of LoadDay still has day 0.
        // Writing at once would replace the stored 7 with 0, so the save has to wait for the end
        // of the load.
        early.onFill = [] { Service::Save().SaveGame(kDefaultSave); };
        EXPECT_EQ(LoadDay(), 7);
    }
    const SaveContainers written = DeserializeSave(ReadFile(file));
    EXPECT_EQ(written.At("Diary").GetProperty<int>("Day"), 7);
    EXPECT_EQ(written.At("Early").GetProperty<int>("Day"), 1);
}

TEST_F(SaveServiceTest, AnUnusableSaveIsSetAsideUnharmedAndTheBackupTakesOver) {
    const std::string wrongType = SerializeSave({{"Diary", {{{"Day", SaveValue::Of(std::string("Monday"))}}}}});
    for (const std::string& unusable : {std::string(), std::string("not a save"), wrongType}) {
        SaveService::DeleteAllSaveFiles();
        SaveDay(3);
        // The second save turns the first into the backup, so a ruined main file leads back to 3,
        // not 4.
        SaveDay(4);
        WriteFileAtomically(file, unusable);

        EXPECT_EQ(LoadDay(), 3);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
        // A new save must not touch the file set aside, whose bytes are compared next.
        SaveDay(5);
        EXPECT_EQ(ReadFile(fs::path(file) += ".damaged"), unusable);
        EXPECT_EQ(LoadDay(), 5);
    }

    WriteFileAtomically(file, "not a save");
    WriteFileAtomically(SaveService::GetBackupPath(kDefaultSave), "nor this");
    // With the backup unusable too, the day is filled in as for a new player, and each of the two
    // files is reported.
    EXPECT_EQ(LoadDay(), 1);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(SaveServiceTest, OnAFullDiskTheSaveFailsAndTheLastOneStaysWhole) {
    int lastSaved = 3;
    SaveDay(lastSaved);
    // The second round shows that a success in between makes the next failure worth reporting
    // again.
    for (int spell = 0; spell < 2; ++spell) {
        {
            rlimit usual{};
            getrlimit(RLIMIT_FSIZE, &usual);
            // Lowers only the soft limit to 100 bytes. The hard limit stays, since an ordinary
            // process could not raise it again.
            const rlimit tiny{100, usual.rlim_max};
            // The signal sent for exceeding the limit ends the process by default. Ignored, it
            // lets the write fail with an error instead.
            const auto handler = std::signal(SIGXFSZ, SIG_IGN);
            // Set up before the limit is lowered, and run at the end of the block, because the
            // save of 6 below needs the usual limit.
            const ScopeExit restore([&] {
                setrlimit(RLIMIT_FSIZE, &usual);
                std::signal(SIGXFSZ, handler);
            });
            setrlimit(RLIMIT_FSIZE, &tiny);
            EXPECT_FALSE(SaveDay(4));
            EXPECT_FALSE(SaveDay(5));
        }
        // A disk that stays full is said once, and so is the end of it.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
        EXPECT_EQ(LoadDay(), lastSaved);
        EXPECT_TRUE(SaveDay(lastSaved = 6));
        EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains("The game is saved again"));
    }
}

TEST_F(SaveServiceTest, DeletingASaveTakesItsBackupAndThePreferencesAlong) {
    SaveDay(3);
    // Saved twice so that a backup exists. If it outlived the deletion, the load would give 3
    // instead of 1.
    SaveDay(4);
    Preferences().SetInt("Volume", 1);
    SaveService::DeleteSaveFile(kDefaultSave);
    EXPECT_EQ(LoadDay(), 1);
    EXPECT_FALSE(Preferences().HasKey("Volume"));
}

} // namespace
} // namespace game
