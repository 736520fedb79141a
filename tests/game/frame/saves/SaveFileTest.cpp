/*
 * Tests the save format and the atomic write that puts a save on disk. Sample saves, cut or
 * made-up bytes and an independent reader check what is read and written back. The write is then
 * broken off at one step after another, in a child process, to show that a whole save is left each
 * time.
 */
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/nrbf/Bytes.h"
#include "fuzz/SaveTarget.h"
#include "game/frame/saves/SaveService.h"
#include "support/GameTest.h"
#include "support/SaveDump.h"

using namespace engine;

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(SaveFormatTest, TheVeteransValuesAreReadWithoutTheSpareRoomOfTheirLists) {
    const SaveContainers save = DeserializeSave(ReadSample("veteran.wqj"));
    EXPECT_EQ(save.At("LevelService").GetProperty<int>("CurrentLevelNo"), 14);
    // Names are case-sensitive, and an unknown one gives the type's default instead of an error. A
    // known name with the wrong type throws.
    EXPECT_EQ(save.At("LevelService").GetProperty<int>("currentLevelNo"), 0);
    EXPECT_THROW(save.At("LevelService").GetProperty<bool>("CurrentLevelNo"), WrongSavedType);
    // The stored array of a list can be longer than the list itself. Only the three names in use
    // may come back.
    EXPECT_EQ(save.At("PlayerService").GetProperty<std::vector<std::string>>("EquippedHeroesName").size(), 3U);
    EXPECT_TRUE(save.At("GameFlowService").GetProperty<bool>("HasAnyLevelEnded"));
}

TEST(SaveFormatTest, NoBytesMakeTheReaderDoWorseThanRefuse) {
    for (const auto& entry : fs::directory_iterator(TWINKEEP_SOURCE_DIR "/tests/fuzz/corpus/Save")) {
        SCOPED_TRACE(entry.path());
        ExerciseSave(ReadFile(entry.path()));
    }

    const std::string whole = ReadSample("unknown-entry.wqj");
    // Every seventh length is tried, starting with no bytes at all. Each is a true prefix, so each
    // must be refused.
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        EXPECT_THROW(DeserializeSave(whole.substr(0, length)), nrbf::FormatError) << length;
    }

    // Writes the tag, id and length of an array but none of its elements, so the reader has to
    // look for them in whatever follows.
    const auto objectArray = [](std::int32_t id, std::int32_t length) {
        std::string record = "\x10";
        nrbf::AppendNumber(record, id);
        nrbf::AppendNumber(record, length);
        return record;
    };
    // The header record of this format takes 17 bytes, a one-byte tag and four 32-bit numbers, so
    // any valid save can lend it.
    const std::string header = whole.substr(0, 17);
    // The length must not be believed before the elements are there. Reserving room for it would
    // end in another exception or exhaust memory.
    EXPECT_THROW(DeserializeSave(header + objectArray(1, std::numeric_limits<int>::max())), nrbf::FormatError);

    std::string nested = header;
    // Each array holds the next as its only element, 99,999 levels deep. A reader that recursed
    // without a limit would overflow the stack instead of throwing.
    for (int id = 1; id < 100'000; ++id) {
        nested += objectArray(id, 1);
    }
    EXPECT_THROW(DeserializeSave(nested), nrbf::FormatError);
}

using IndependentReaderTest = GameTest;

TEST_F(IndependentReaderTest, ItFindsInOurFilesWhatItFoundInTheOriginals) {
    const std::optional<SaveDump> dump = SaveDump::Build();
    // Without an independent reader the test ends here and passes with nothing compared.
    if (!dump) {
        return;
    }
    const TemporaryFolder folder;
    for (const std::string name : {"new-player", "veteran", "dormant-features", "unknown-entry"}) {
        SCOPED_TRACE(name);
        const fs::path rewritten = folder.Path() / name;
        WriteFileAtomically(rewritten, SerializeSave(DeserializeSave(ReadSample(name + ".wqj"))));
        EXPECT_EQ(dump->Read(rewritten), ReadSample(name + ".json"));

        // Through the services too, which encode their own entries afresh and may add to them, but lose nothing.
        Relaunch();
        // The sample has to be in place before StartServices, so that the services load it before
        // they save again.
        WriteFileAtomically(SaveService::GetFilePath(kDefaultSave), ReadSample(name + ".wqj"));
        StartServices();
        ASSERT_TRUE(Service::Save().SaveGame(kDefaultSave));
        EXPECT_EQ(dump->FirstLineLost(ReadSample(name + ".json"), SaveService::GetFilePath(kDefaultSave)), "");
    }
}

/// Calls `trouble` in place of one step of a write. A write that meets trouble has got half way.
class TroubledSteps final : public FileSteps {
public:
    TroubledSteps(int troubledStep, void (*trouble)()) : _stepsLeft(troubledStep), _trouble(trouble) {}

    void CreateFolder(const fs::path& folder) const override { Next().CreateFolder(folder); }
    void Sync(const fs::path& path) const override { Next().Sync(path); }
    void Duplicate(const fs::path& from, const fs::path& to) const override { Next().Duplicate(from, to); }
    void Rename(const fs::path& from, const fs::path& to) const override { Next().Rename(from, to); }

    // Takes two steps, one for the first half and one for the whole. Trouble at the second leaves
    // a half-written file behind.
    void Write(const fs::path& file, std::string_view content) const override {
        Next().Write(file, content.substr(0, content.size() / 2));
        Next().Write(file, content);
    }

private:
    // Counts down and calls the trouble at 0, before the step itself is carried out. A start of 0
    // hits the first step. After that the counter is negative and steps run normally, so a number
    // beyond the last step brings no trouble.
    FileSteps Next() const {
        if (_stepsLeft-- == 0) {
            _trouble();
        }
        return {};
    }

    // Mutable because the steps are const methods and still have to count.
    mutable int _stepsLeft;
    void (*_trouble)();
};

TEST(AtomicSaveTest, AFailureOrAKillAtAnyStepLeavesTheOldSaveOrTheNew) {
    const std::string before = ReadSample("new-player.wqj");
    const std::string after = ReadSample("veteran.wqj");
    const auto fail = [] {
        throw fs::filesystem_error("Trouble", std::make_error_code(std::errc::no_space_on_device));
    };
    const auto die = [] { std::raise(SIGKILL); };

    // The plus turns each lambda into a plain function pointer, which gives the two a common type
    // for the list.
    for (void (*trouble)() : {+fail, +die}) {
        int step = 0;
        // The number of steps is not fixed here: the loop moves the trouble one step further until
        // a write gets through without meeting it.
        for (bool metTrouble = true; metTrouble; ++step) {
            SCOPED_TRACE(step);
            const TemporaryFolder folder;
            const fs::path file = folder.Path() / "Save.wqj";
            const fs::path backup = folder.Path() / "Save.wqj.backup";
            WriteFileAtomically(file, before);

            // The write runs in a child process, so that the kill ends only the child while its
            // files stay for the parent to examine.
            const pid_t writer = fork();
            if (writer == 0) {
                try {
                    WriteFileAtomically(file, after, backup, TroubledSteps(step, trouble));
                } catch (const fs::filesystem_error&) {
                    // Leaves without destructors or exit handlers, so the child neither deletes
                    // the folder the parent still needs nor runs on through the other tests.
                    _exit(1);
                }
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(writer, &status, 0), writer);
            // The status is nonzero for the exit code 1 as well as for death by a signal.
            metTrouble = status != 0;
            // After trouble either save may be there, but whole. After a clean exit it must be the
            // new one.
            EXPECT_TRUE(ReadFile(file) == after || (metTrouble && ReadFile(file) == before));
            EXPECT_TRUE(!fs::exists(backup) || ReadFile(backup) == before);

            WriteFileAtomically(file, after, backup);
            EXPECT_EQ(ReadFile(file), after) << "What was left lying about must not hinder the next write";
        }
        // The write that met no trouble is counted too, so 7 means that at least six steps were
        // interrupted.
        EXPECT_GE(step, 7);
    }
}

TEST(AtomicSaveTest, AFolderThatCannotBeSyncedDoesNotFailAWriteThatIsInPlace) {
    // Fails for folders only. The sync of the file itself still runs, so the write gets as far as
    // putting the file in place.
    struct FolderSyncFails final : FileSteps {
        void Sync(const fs::path& path) const override {
            if (fs::is_directory(path)) {
                throw fs::filesystem_error("Sync", path, std::make_error_code(std::errc::invalid_argument));
            }
            FileSteps::Sync(path);
        }
    };
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "Save.wqj";
    // Starts as true, so that the false below can only come from the return value.
    bool isSynced = true;
    EXPECT_NO_THROW(isSynced = WriteFileAtomically(file, "new", {}, FolderSyncFails()));
    EXPECT_FALSE(isSynced);
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_TRUE(WriteFileAtomically(file, "newer"));
}

} // namespace
} // namespace game
