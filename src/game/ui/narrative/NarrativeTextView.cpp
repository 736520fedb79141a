/*
 * Pops the speech bubble in and out by scale and reveals its line letter by letter. `PlayText`
 * gives the label the whole line with nothing visible, `OnFrame` raises the limit as time passes,
 * and `FinishText` lifts it, whether called from there or from outside. `PreprocessText` and
 * `BuildRevealedText` stand apart from this path: they share `_strippedText`, so the first must
 * run before the second.
 */
#include "game/ui/narrative/NarrativeTextView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace game {
namespace {

// Compared with a squared length, so it stands for a difference of 1e-5 in scale.
constexpr float kSameScaleTolerance = 1e-10f;

} // namespace

void NarrativeTextView::Describe(Fields<NarrativeTextView>& fields) {
    fields.Add("Text", &NarrativeTextView::Text);
    fields.Add("DelayBetweenLetters", &NarrativeTextView::DelayBetweenLetters).Above(0.0f);
    fields.Add("LeftArrow", &NarrativeTextView::LeftArrow);
    fields.Add("RightArrow", &NarrativeTextView::RightArrow);
}

void NarrativeTextView::Init() {
    // A tween left running would go on writing the scale after the reset below.
    _currentTween.Kill();
    GetTransform().SetLocalScale(0.0f);
}

void NarrativeTextView::Show(float duration, bool rightIsTalking) {
    LeftArrow->SetActive(!rightIsTalking);
    RightArrow->SetActive(rightIsTalking);
    ScaleTo(1.0f, duration, Ease::OutBack);
    Text->SetText("");
}

void NarrativeTextView::PlayText(std::string_view line) {
    _rawText = line;
    _visibleCharCount = 0;
    _timeSinceLastLetter = 0.0f;
    _isPlaying = true;
    Text->SetText(_rawText);
    Text->SetMaxVisibleCharacters(0);
}

void NarrativeTextView::FinishText() {
    _isPlaying = false;
    Text->SetMaxVisibleCharacters(TextBlock::kAllCharacters);
}

std::string NarrativeTextView::PreprocessText(std::string_view input) {
    const std::u32string characters = DecodeUtf8(input);
    std::u32string output;
    std::vector<std::u32string> openTags;
    _strippedText.clear();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::size_t tagEnd = characters[i] == '<' ? characters.find('>', i) : std::u32string::npos;
        // A '<' with no '>' after it is no tag and is treated as an ordinary character.
        if (tagEnd != std::u32string::npos) {
            const std::u32string tag = characters.substr(i, tagEnd - i + 1);
            if (!tag.starts_with(U"</")) {
                openTags.push_back(tag);
            } else if (!openTags.empty()) {
                // A closing tag ends the latest open one, whatever its name.
                openTags.pop_back();
            }
            output += tag;
            i = tagEnd;
            continue;
        }
        std::u32string closing;
        for (const std::u32string& tag : openTags) {
            output += tag;
            // Inserting in front closes the tags in reverse order, so they nest. "<b>Hi</b>"
            // becomes "<b><b>H</b><b>i</b></b>".
            closing.insert(0, U"</" + tag.substr(1));
        }
        output += characters[i] + closing;
        _strippedText += characters[i];
    }
    return EncodeUtf8(output);
}

std::string NarrativeTextView::BuildRevealedText(int visibleCount) const {
    const auto split = static_cast<std::size_t>(std::clamp(visibleCount, 0, static_cast<int>(_strippedText.size())));
    std::string shown = EncodeUtf8(_strippedText.substr(0, split));
    const std::u32string hidden = _strippedText.substr(split);
    if (hidden.empty()) {
        return shown;
    }
    // With "Hey" and a count of 1 this gives "H", the transparent tag, then "ey". With a count of
    // 2 the single hidden letter is replaced by a space.
    return fmt::format("{}{}{}</alpha>", shown, ALPHA_BALISE, hidden.size() == 1 ? " " : EncodeUtf8(hidden));
}

void NarrativeTextView::OnFrame(float /*deltaTime*/) {
    if (!_isPlaying) {
        return;
    }
    const int total = Text->CharacterCount();
    _timeSinceLastLetter += Time().UnscaledDeltaTime();
    // A long frame can reveal several letters, and the remainder carries over: with a delay of
    // 0.1, a frame of 0.25 s shows two and keeps 0.05.
    for (; _timeSinceLastLetter >= DelayBetweenLetters && _visibleCharCount < total; ++_visibleCharCount) {
        _timeSinceLastLetter -= DelayBetweenLetters;
    }
    Text->SetMaxVisibleCharacters(_visibleCharCount);
    // An empty line has a total of 0 and so finishes in its first frame.
    if (_visibleCharCount >= total) {
        FinishText();
    }
}

void NarrativeTextView::ScaleTo(float scale, float duration, Ease ease) {
    // Completing the old tween first puts the scale at its end value, so the comparison below is
    // with where the bubble was heading. A second `Show` in a row then starts no tween.
    _currentTween.Complete();
    if (SquaredLength(GetTransform().LocalScale() - scale) >= kSameScaleTolerance) {
        _currentTween = TweenScale(GetTransform(), scale, duration).SetEase(ease).SetUnscaled();
    }
}

} // namespace game
