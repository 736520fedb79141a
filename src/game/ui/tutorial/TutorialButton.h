#pragma once

#include "engine/ui/Button.h"
#include "game/ui/tutorial/ButtonName.h"

namespace game {

class TutorialDataConfig;

/// Lets tutorials point at a button, for as long as it is enabled.
class TutorialButton : public engine::Component {
public:
    static void Describe(engine::Fields<TutorialButton>& fields);

    /// For a button that its template cannot name, since it is one of many copies.
    static void AddTo(engine::Button& button, ButtonName buttonName);

    ButtonName GetButtonName() const { return _buttonName; }
    void SetButtonName(ButtonName buttonName) { _buttonName = buttonName; }

    /// Unless a template says otherwise, that of its own object.
    engine::Button& GetButton() const { return *_button; }

    virtual void TriggerButtonClick() { _button->Click(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    ButtonName _buttonName = ButtonName::None;
    engine::Ref<engine::Button> _button;
};

/// Makes a button start a tutorial.
class StartTutorialButton final : public engine::Component {
public:
    static void Describe(engine::Fields<StartTutorialButton>& fields);

private:
    void OnCreate() override;

    const TutorialDataConfig* tutorialDataConfig = nullptr;
    engine::Ref<engine::Button> _button;
};

/// Marks the button on a highlight's hole. What a tap on it does is up to `TutorialWindow`.
class InvertedMaskButton final : public engine::Component {
public:
    static void Describe(engine::Fields<InvertedMaskButton>& fields);

    engine::Button& GetButton() const { return *_button; }

private:
    engine::Ref<engine::Button> _button;
};

} // namespace game
