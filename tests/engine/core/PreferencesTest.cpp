/*
 * Writes preferences, restarts the engine to force them through the file on disk, and reads them
 * back. The failure cases put a damaged file, or a file in place of the data folder, in the way
 * and check the log as well as the values.
 */
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
    Preferences().SetInt("int", -3);
    Preferences().SetFloat("float", 2.0f);
    Preferences().SetString("text", "Zoë\n\"");
    Reboot();
    EXPECT_EQ(Preferences().GetInt("int"), -3);
    EXPECT_EQ(Preferences().GetFloat("float"), 2.0f);
    EXPECT_EQ(Preferences().GetString("text"), "Zoë\n\"");
    // A number stored as a float is not converted for GetInt, which returns the fallback instead.
    EXPECT_EQ(Preferences().GetInt("float", 7), 7);

    Preferences().DeleteAll();
    Reboot();
    EXPECT_FALSE(Preferences().HasKey("int"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndReadAsEmpty) {
    const auto file = options.dataFolder / "Preferences.json";
    std::string suffix;
    // The texts are cut-off JSON, an array instead of an object, and a number too large for a
    // float. The last one costs the intact "a" too, as the file is dropped as a whole.
    for (const char* damaged : {R"({"a": 1, "b)", "[1]", R"({"a": 1, "b": 1e99})"}) {
        WriteFileAtomically(file, damaged);
        Reboot();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
        EXPECT_FALSE(Preferences().HasKey("a"));
        EXPECT_EQ(ReadFile(file.string() + ".damaged" + suffix), damaged);
        // Earlier copies are kept: the names end in .damaged, .damaged2 and .damaged3.
        suffix = suffix.empty() ? "2" : "3";
    }
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndTheValueHoldsForTheRun) {
    WriteFileAtomically(options.dataFolder, "a file where the folder should be");
    Preferences().SetInt("a", 1);
    Preferences().SetInt("b", 2);
    // Two values were set, but a single error is expected.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be written")));
    EXPECT_EQ(Preferences().GetInt("a"), 1);
}

} // namespace
} // namespace engine
