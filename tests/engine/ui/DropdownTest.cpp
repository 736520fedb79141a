/*
 * Checks that a Dropdown opens its list within reach, reports a choice only when the value
 * changes, and closes the list again. ShowDropdown builds one from the widget template and records
 * each ValueChanged index in changes, which the tests compare at the end. Rows of the open list
 * are Toggles, reached through RowAt.
 */
#include "engine/ui/Dropdown.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class DropdownTest : public UiTest {
protected:
    /// Inside a clip, which its list must escape.
    void ShowDropdown(std::string_view anchor) {
        // Doubled braces come out of fmt as single ones; the lone pair takes the anchor.
        Show(fmt::format(R"(
rect: {{anchor: {}, size: [600, 150]}}
components: {{Clip: {{}}}}
children:
  Dropdown: {{extends: Templates/Widgets/Dropdown, components: {{Dropdown: {{options: [A, B, C]}}}}}}
)",
                         anchor));
        dropdown = Get<Dropdown>("Dropdown");
        dropdown->ValueChanged.Add([this](int index) { changes.push_back(index); });
    }

    // Call this only while the list is open, because OpenList is dereferenced unchecked. An index
    // past the last row throws.
    Toggle& RowAt(int index) { return *dropdown->OpenList()->Object().GetComponentsInChildren<Toggle>().at(index); }
    std::string Caption() { return Get<Text>("Dropdown/Label")->GetText(); }

    Ref<Dropdown> dropdown;
    std::vector<int> changes;
};

TEST_F(DropdownTest, EveryOptionCanBePickedAtEitherEndOfTheScreen) {
    for (const char* anchor : {"Top", "Bottom"}) {
        SCOPED_TRACE(anchor);
        ShowDropdown(anchor);
        // Both anchors share this fixture, so the first round's entries would otherwise still be
        // there.
        changes.clear();
        // Picking 2 a second time closes the list but changes nothing, hence two reports for three
        // picks.
        for (const int index : {2, 2, 0}) {
            ASSERT_TRUE(driver.Tap(*dropdown));
            EXPECT_TRUE(RowAt(dropdown->Value()).IsOn());
            EXPECT_TRUE(driver.Tap(RowAt(index)));
            EXPECT_FALSE(dropdown->OpenList());
            EXPECT_EQ(Caption(), dropdown->Options()[index]);
        }
        EXPECT_THAT(changes, ElementsAre(2, 0));
    }
}

TEST_F(DropdownTest, ALongListOpensAtTheSelectedOption) {
    ShowDropdown("Center");
    dropdown->SetOptions(std::vector<std::string>(40, "Option"));
    dropdown->SetValue(30);
    driver.Tap(*dropdown);
    // The list was not scrolled by hand, so row 30 can only be in reach if the list opened there.
    EXPECT_TRUE(UiDriver::FindTapPoint(RowAt(30)));
    EXPECT_FALSE(UiDriver::FindTapPoint(RowAt(0)));
}

TEST_F(DropdownTest, TheListClosesOnATapBesideItAndWithItsOwner) {
    ShowDropdown("Center");
    driver.Tap(*dropdown);
    driver.Tap(At(10, 1900));
    EXPECT_FALSE(dropdown->OpenList());
    EXPECT_TRUE(changes.empty());

    driver.Tap(*dropdown);
    // The list needs a reference of its own, since the dropdown cannot be asked for it once
    // destroyed.
    const Ref<DropdownList> list = dropdown->OpenList();
    ASSERT_TRUE(list);
    dropdown->Object().Destroy();
    Step(2);
    EXPECT_FALSE(list);
}

TEST_F(DropdownTest, TheValueStaysAmongTheOptions) {
    ShowDropdown("Center");
    // With three options, 9 is limited to index 2, and that is the value reported. Emptying the
    // options then reports 0, leaves the caption blank and keeps a tap from opening a list.
    dropdown->SetValue(9);
    EXPECT_EQ(Caption(), "C");
    dropdown->SetOptions({});
    driver.Tap(*dropdown);
    EXPECT_EQ(Caption(), "");
    EXPECT_FALSE(dropdown->OpenList());
    EXPECT_THAT(changes, ElementsAre(2, 0));
}

} // namespace
} // namespace engine
