#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace engine {

/// What may be typed into a field. An integer is digits, with or without a minus sign before them.
enum class ContentType { Standard, IntegerNumber };

/// One line of text for the player to edit. A tap gives it the keyboard; Enter, Escape or a press elsewhere takes
/// that away. It shows its text literally, and slides a long one to keep the caret in sight.
class InputField final : public Control {
public:
    static void Describe(Fields<InputField>& fields);

    /// UTF-8.
    const std::string& GetText() const { return text; }

    /// The content type and the limit bind only the player. Puts the caret at the end.
    void SetText(std::string_view newText);

    void SetContentType(ContentType type) { contentType = type; }

    bool HasFocus() const;

    /// For every change, the player's or the program's.
    Event<const std::string&> ValueChanged;

    /// When it loses the keyboard.
    Event<const std::string&> EditEnded;

private:
    void OnCreate() override;
    void OnFrame(float /*deltaTime*/) override { Show(); }

    void OnClick(Vec2 point) override;
    void OnKeystroke(const Keystroke& keystroke) override;
    void OnFocusLost() override;

    void Press(Key key);
    void Insert(std::string_view typed);
    void Erase(std::size_t index);
    bool Accepts(char32_t code, std::u32string_view characters, std::size_t index) const;

    void Change(std::u32string_view characters, std::size_t caretIndex);
    void MoveCaret(std::size_t index);
    void Show();

    std::string text;
    ContentType contentType = ContentType::Standard;

    /// In characters; 0 is no limit.
    int characterLimit = 0;

    /// It slides sideways, so it should fill a parent that clips.
    Ref<Text> label;

    /// A child of the label.
    Ref<RectTransform> caret;

    /// Active while the field is empty and does not have the keyboard.
    Ref<GameObject> placeholder;

    /// How many characters stand before the caret.
    std::size_t _caretIndex = 0;
    double _caretMoveTime = 0.0;
};

} // namespace engine
