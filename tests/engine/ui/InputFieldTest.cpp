/*
 * Checks editing in an InputField: caret movement, filtering of typed text, the start and end of a
 * session, and sliding of text that is too long. ShowField builds the field from the widget
 * template with the given data and records each ValueChanged text in changes. The driver then taps
 * to begin editing and sends keys and text.
 */
#include "engine/ui/InputField.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class InputFieldTest : public UiTest {
protected:
    void ShowField(std::string_view fields) {
        Show(fmt::format("{{extends: Templates/Widgets/InputField, components: {{InputField: {{{}}}}}}}", fields));
        field = Get<InputField>();
        field->ValueChanged.Add([this](const std::string& text) { changes.push_back(text); });
    }

    bool IsCaretInSight() { return Get("Viewport")->ScreenRect().Contains(Get("Viewport/Label/Caret")->Position()); }

    Ref<InputField> field;
    std::vector<std::string> changes;
};

// The tap leaves the caret at the end, so the first Delete does nothing. Left and Backspace remove
// the middle character, giving "éz", and the typed pair arrives as one change. Backspace at the
// start is again silent, and the last Delete removes the emoji whole although it takes four bytes.
TEST_F(InputFieldTest, KeysEditWholeCharactersAtTheCaret) {
    ShowField("text: é世z");
    driver.Tap(*field);
    driver.PressKey(Key::Delete);
    driver.PressKey(Key::Left);
    driver.PressKey(Key::Backspace);
    driver.Type("😀ü");
    driver.PressKey(Key::Home);
    driver.PressKey(Key::Backspace);
    driver.PressKey(Key::Right);
    driver.PressKey(Key::Delete);
    EXPECT_THAT(changes, ElementsAre("éz", "é😀üz", "éüz"));
}

TEST_F(InputFieldTest, ItTakesOnlyWhatItsTypeAndLimitAllow) {
    struct Case {
        const char *fields, *typed, *kept;
    };
    // Fill replaces the old text. Line breaks, tabs and the invalid byte are dropped. The limit
    // counts characters, not bytes: the three kept take eight bytes. An integer takes one minus,
    // at its front, and digits.
    for (const Case& c : {Case{"text: old", "a\n\tb\xFF c", "ab c"}, Case{"characterLimit: 3", "世界éxy", "世界é"},
                          Case{"contentType: IntegerNumber", "--1a2.-3", "-123"}}) {
        SCOPED_TRACE(c.fields);
        ShowField(c.fields);
        EXPECT_TRUE(driver.Fill(*field, c.typed));
        EXPECT_EQ(field->GetText(), c.kept);
    }

    // This goes on with the last case's "-123". In front of its minus neither a digit nor a second
    // minus is accepted.
    driver.Tap(*field);
    driver.PressKey(Key::Home);
    driver.Type("4-");
    EXPECT_EQ(field->GetText(), "-123");
}

TEST_F(InputFieldTest, ATapPlacesTheCaretAndTagsAreShownAsTyped) {
    ShowField("text: <b>x");
    EXPECT_EQ(Get<Text>("Viewport/Label")->CharacterCount(), 4);
    // A tap just inside the left edge puts the caret before the first character.
    driver.Tap(Get("Viewport")->ScreenRect().PointAt({0.01f, 0.5f}));
    driver.Type("a");
    EXPECT_EQ(field->GetText(), "a<b>x");
}

// Each way out must report the end exactly once and give up the keyboard, so text typed afterwards
// is lost. The placeholder goes away as soon as editing starts, although the field is still empty.
TEST_F(InputFieldTest, EditingEndsOnceHoweverTheKeyboardIsLost) {
    const std::vector<std::function<void()>> ways{
        [&] { driver.PressKey(Key::Enter); }, [&] { driver.PressKey(Key::Escape); }, [&] { driver.Tap(At(10, 10)); },
        [&] { field->SetInteractable(false); }, [&] { field->Object().SetActive(false); }};
    for (const auto& leave : ways) {
        ShowField("");
        int ends = 0;
        field->EditEnded.Add([&](const std::string&) { ++ends; });
        EXPECT_TRUE(Get("Viewport/Placeholder")->Object().IsActive());
        driver.Tap(*field);
        EXPECT_TRUE(Input().IsTextWanted());
        EXPECT_FALSE(Get("Viewport/Placeholder")->Object().IsActive());

        leave();
        driver.Type("late");
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(field->GetText(), "");
        EXPECT_FALSE(Input().IsTextWanted());
    }
}

TEST_F(InputFieldTest, ALongTextSlidesToKeepTheCaretInSight) {
    ShowField("");
    const std::array resting = Bounds("Viewport/Label");
    driver.Tap(*field);
    driver.Type(std::string(40, 'W'));
    EXPECT_TRUE(IsCaretInSight());
    // Thirty steps back from the end leave the caret after the tenth character.
    driver.PressKey(Key::Left, 30);
    EXPECT_TRUE(IsCaretInSight());
    EXPECT_NE(Bounds("Viewport/Label"), resting);

    field->SetText("short");
    EXPECT_EQ(Bounds("Viewport/Label"), resting);
}

} // namespace
} // namespace engine
