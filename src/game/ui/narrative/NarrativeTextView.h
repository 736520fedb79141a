#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

/// The speech bubble, which reveals its line letter by letter. All of it runs on unscaled time.
class NarrativeTextView final : public engine::Component {
public:
    static void Describe(engine::Fields<NarrativeTextView>& fields);

    void Init();
    void Show(float duration, bool rightIsTalking);
    void Hide(float duration) { ScaleTo(0.0f, duration, engine::Ease::InBack); }

    void PlayText(std::string_view line);
    void FinishText();
    bool IsPlaying() const { return _isPlaying; }

    // For a label that cannot limit its visible characters, and must be given a new text for each letter.

    /// Wraps each character in the tags that are open at it, and keeps the bare text for `BuildRevealedText`.
    std::string PreprocessText(std::string_view input);

    /// The bare text, with all but its first characters made transparent.
    std::string BuildRevealedText(int visibleCount) const;

private:
    static constexpr std::string_view ALPHA_BALISE = "<alpha=#00>";

    void OnFrame(float deltaTime) override;

    void ScaleTo(float scale, float duration, engine::Ease ease);

    engine::Ref<engine::Text> Text;
    float DelayBetweenLetters = 0.1f;
    engine::Ref<engine::GameObject> LeftArrow;
    engine::Ref<engine::GameObject> RightArrow;

    float _timeSinceLastLetter = 0.0f;
    int _visibleCharCount = 0;
    bool _isPlaying = false;
    std::string _rawText;
    std::u32string _strippedText;
    engine::Tween _currentTween;

    // Nothing fills or reads these four.
    std::map<int, std::string> _charStyles;
    std::string _text;
    std::string _typedText;
    [[maybe_unused]] int _baliseIndex = 0;
};

} // namespace game
