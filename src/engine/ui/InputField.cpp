/*
 * Keeps the text as UTF-8 but edits it as decoded characters, so the caret index and the character
 * limit count characters, not bytes. Clicks and keystrokes arrive from the router, which also
 * holds the focus. Keystrokes that edit go through `Press`, `Insert` and `Erase` to `Change`,
 * which stores the text, moves the caret and then tells the listeners. `Show` brings label, caret
 * and placeholder in line with that state, after each caret move and on every frame.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UserInterface.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1.0;

// Turns away control codes, delete and the mark that stands for undecodable input.
bool IsPrintable(char32_t code) {
    const bool isControl = code < U' ' || (code >= U'\x7F' && code <= U'\x9F');
    return !isControl && code != kReplacementCharacter;
}

} // namespace

void InputField::Describe(Fields<InputField>& fields) {
    fields.Inherit<Control>();
    fields.Add("text", &InputField::text);
    fields.Add("contentType", &InputField::contentType);
    fields.Add("characterLimit", &InputField::characterLimit).AtLeast(0);
    fields.Add("label", &InputField::label);
    fields.Add("caret", &InputField::caret);
    fields.Add("placeholder", &InputField::placeholder).Optional();
    // `Show` places the caret in the label's own coordinates, and relies on the caret sliding
    // along with the label.
    fields.Check([](const InputField& field) {
        return field.caret->Parent().Get() == &field.label->GetTransform() ? "" : "its caret must be its label's child";
    });
}

void InputField::SetText(std::string_view newText) {
    if (text != newText) {
        const std::u32string characters = DecodeUtf8(newText);
        Change(characters, characters.size());
    }
}

bool InputField::HasFocus() const {
    return Ui().Router().Focus().Get() == this;
}

void InputField::OnCreate() {
    label->SetLiteral(true);
    Show();
}

void InputField::OnClick(Vec2 point) {
    const RectTransform& rect = label->GetRect();
    // The index is found before the focus and the caret change, as those can slide the label away
    // from under `point`.
    const std::size_t index = label->LayoutIn(rect.LocalRect()).NearestCaret(rect.ScreenToLocal(point));
    Ui().Router().SetFocus(this);
    MoveCaret(index);
}

void InputField::OnKeystroke(const Keystroke& keystroke) {
    if (const Key* key = std::get_if<Key>(&keystroke)) {
        Press(*key);
    } else {
        Insert(std::get<std::string>(keystroke));
    }
}

void InputField::OnFocusLost() {
    // The router has already let go of the focus, so this hides the caret and slides the label
    // back to its beginning.
    MoveCaret(0);
    EditEnded.Raise(std::string(text));
}

void InputField::Press(Key key) {
    const std::size_t length = DecodeUtf8(text).size();
    const bool isAtStart = _caretIndex == 0;
    const bool isAtEnd = _caretIndex == length;
    // The two flags keep the index from 0 to `length`; without them a step left from 0 would wrap
    // round.
    if (key == Key::Backspace && !isAtStart) {
        Erase(_caretIndex - 1);
    } else if (key == Key::Delete && !isAtEnd) {
        Erase(_caretIndex);
    } else if (key == Key::Left && !isAtStart) {
        MoveCaret(_caretIndex - 1);
    } else if (key == Key::Right && !isAtEnd) {
        MoveCaret(_caretIndex + 1);
    } else if (key == Key::Home || key == Key::End) {
        MoveCaret(key == Key::Home ? 0 : length);
    } else if (key == Key::Enter || key == Key::Escape) {
        Ui().Router().SetFocus({});
    }
}

// Characters that are refused are skipped and the rest still go in: "1x2" typed at index 1 of the
// integer "-5" gives "-125" with the caret at 3. If none is accepted, no event is raised.
void InputField::Insert(std::string_view typed) {
    std::u32string characters = DecodeUtf8(text);
    std::size_t index = _caretIndex;
    for (const char32_t code : DecodeUtf8(typed)) {
        if (Accepts(code, characters, index)) {
            characters.insert(index++, 1, code);
        }
    }
    if (index != _caretIndex) {
        Change(characters, index);
    }
}

void InputField::Erase(std::size_t index) {
    Change(DecodeUtf8(text).erase(index, 1), index);
}

bool InputField::Accepts(char32_t code, std::u32string_view characters, std::size_t index) const {
    if (characterLimit > 0 && std::ssize(characters) >= characterLimit) {
        return false;
    }
    if (contentType == ContentType::Standard) {
        return IsPrintable(code);
    }
    // Nothing may go in front of a minus sign, so at index 0 of "-5" both a digit and a second
    // sign are refused.
    const bool isBeforeSign = index == 0 && characters.starts_with(U'-');
    return !isBeforeSign && ((code >= U'0' && code <= U'9') || (code == U'-' && index == 0));
}

void InputField::Change(std::u32string_view characters, std::size_t caretIndex) {
    // The listeners get a copy, since any of them may change the text again.
    const std::string changed = EncodeUtf8(characters);
    // The text is stored before the caret moves, because `Show` reads it, and listeners run last,
    // when the field is consistent.
    text = changed;
    MoveCaret(caretIndex);
    ValueChanged.Raise(changed);
}

void InputField::MoveCaret(std::size_t index) {
    _caretIndex = index;
    _caretMoveTime = Time().Now(TimeBase::Unscaled);
    Show();
}

void InputField::Show() {
    const bool hasFocus = HasFocus();
    label->SetText(text);
    if (placeholder) {
        placeholder->SetActive(text.empty() && !hasFocus);
    }

    RectTransform& rect = label->GetRect();
    const Rect box = rect.LocalRect();
    const TextLayout& layout = label->LayoutIn(box);
    const Vec2 place = layout.Caret(hasFocus ? _caretIndex : 0).Center();
    const double sinceMove = Time().Now(TimeBase::Unscaled) - _caretMoveTime;
    caret->SetLocalPosition(Vec3(place, 0.0f));
    // Counting from the last move keeps the caret lit for the first half second after it: at 0.3 s
    // it shows, at 0.7 s it is hidden.
    caret->Object().SetActive(hasFocus && std::fmod(sinceMove, kBlinkSeconds) < kBlinkSeconds / 2.0);

    // The label slides no further than the caret needs, and never leaves a gap at one end while the other is hidden.
    const float start = layout.Caret(0).min.x;
    const float end = layout.Caret(TextBlock::kAllCharacters).min.x;
    float slide = rect.AnchoredPosition().x;
    // Zero lies within both bounds, so they are in order. With a box from 0 to 100 and text from 0
    // to 150, the slide stays between -50 and 0.
    slide = std::clamp(slide, std::min(box.max.x - end, 0.0f), std::max(box.min.x - start, 0.0f));
    // In that box a caret at 120 pulls a slide of 0 to -20.
    slide = std::max(std::min(slide, box.max.x - place.x), box.min.x - place.x);
    if (slide != rect.AnchoredPosition().x) {
        rect.SetAnchoredPosition({slide, rect.AnchoredPosition().y});
    }
}

} // namespace engine
