/*
 * Checks that reading ahead never changes what DocumentParser gives out: Take returns the same
 * nodes or the same error as a parse on the spot, and a file taken once is read anew the next
 * time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/DocumentParser.h"
#include "engine/core/Files.h"
#include "engine/platform/TemporaryFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;

class DocumentParserTest : public testing::Test {
protected:
    void Write(const std::string& path, const std::string& yaml) {
        WriteFileAtomically(_content.Path() / (path + ".yaml"), yaml);
    }

    // The value() call throws if nothing was found, so Write has to come first.
    AssetFile File(const std::string& path) const { return LocateContent({_content.Path()}, path, ".yaml").value(); }

    // Members are initialised in the order they are declared, and the parser needs the folder's
    // path, so the folder stays first.
    TemporaryFolder _content;
    DocumentParser _parser{{_content.Path()}};
};

TEST_F(DocumentParserTest, WhatIsReadAheadIsTakenAsIfParsedOnTheSpot) {
    // Nobody has no file, and the motto merely looks like a path; reading ahead must pass over
    // both without an error.
    Write("Configs/Team", "heroes: [Heroes/Wren, Heroes/Isolde, Heroes/Nobody]\nmotto: keep/the gate");
    Write("Heroes/Wren", "{extends: Heroes/Base, health: 3}");
    Write("Heroes/Isolde", "health: [");
    Write("Heroes/Base", "speed: 2");
    _parser.ReadAhead(File("Configs/Team"));

    const DataNode team = _parser.Take(File("Configs/Team"));
    ASSERT_EQ(team.Find("heroes")->items.size(), 3U);
    EXPECT_EQ(_parser.Take(File("Heroes/Wren")).Find("health")->text, "3");
    EXPECT_EQ(_parser.Take(File("Heroes/Base")).Find("speed")->text, "2");
    // The fault in Isolde surfaces only when that file itself is taken, not in ReadAhead or in the
    // Take of Team.
    try {
        _parser.Take(File("Heroes/Isolde"));
        ADD_FAILURE() << "a faulty file was taken";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Heroes/Isolde.yaml:1: "));
    }
}

TEST_F(DocumentParserTest, EachTakeAfterTheFirstReadsTheFileAnew) {
    Write("Configs/Game", "{waves: Levels/First}");
    Write("Levels/First", "waves: 1");
    _parser.ReadAhead(File("Configs/Game"));
    EXPECT_EQ(_parser.Take(File("Levels/First")).Find("waves")->text, "1");
    // The first Take has used up whatever was read ahead, so the second must see the new text.
    Write("Levels/First", "waves: 2");
    EXPECT_EQ(_parser.Take(File("Levels/First")).Find("waves")->text, "2");
    EXPECT_EQ(_parser.Take(File("Configs/Game")).Find("waves")->text, "Levels/First");
}

} // namespace
} // namespace engine
