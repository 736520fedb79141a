/*
 * Examines the templates of all windows in the config without opening one. Casting a template to a
 * window class picks the rules that apply to it; where the cast comes back empty, they are
 * skipped. Whatever is found is blamed on the config, with the name of the window's root object in
 * the text.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/UiParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/frame/configs/ConfigPath.h"
#include "game/ui/screens/GameplayWindow.h"
#include "game/ui/screens/LevelCompletedWindow.h"
#include "game/ui/screens/SkillUpgradeWindow.h"
#include "game/ui/tweens/UIAnimation.h"
#include "game/ui/windows/UiFader.h"
#include "game/ui/windows/WindowsConfig.h"
#include "playtest/content_rules/Rules.h"

using namespace engine;
using namespace game;

namespace playtest {
namespace {

/// Whether it, or one of its ancestors below `root`, is switched off in the template.
bool IsHidden(const GameObject& object, const GameObject& root) {
    // `object` must lie below `root`, or the climb would miss its end. The root's own switch is
    // not looked at. A button that is on, inside a panel that is off, counts as hidden.
    for (const GameObject* step = &object; step != &root; step = &step->GetTransform().Parent()->Object()) {
        if (!step->IsActive()) {
            return true;
        }
    }
    return false;
}

// Callers must spell out `T`: it cannot be deduced from a lambda, which turns into the function
// pointer only once the type is known.
template <class T>
void CheckEach(const GameObject& root, std::string_view what, const Asset& blamed, Problems& problems,
               bool (*isUnscaled)(const T&)) {
    // Parts that are switched off are included, as they may be switched on while the window is
    // open.
    for (const Ref<T>& moving : root.GetComponentsInChildren<T>(Search::IncludeInactive)) {
        if (!isUnscaled(*moving)) {
            problems.Add(blamed, "windows", "the {} of {} in {} stops with the game's time", what,
                         moving->Object().Name(), root.Name());
        }
    }
}

/// The skill windows open while the game's time stands still, so all that moves in them must go by the clock.
void CheckRunsUnscaled(const GameObject& root, const Asset& blamed, Problems& problems) {
    // Only the kinds of component named here are checked, so a new kind that moves things needs a
    // call of its own. The two particle systems are separate classes and are searched for
    // separately.
    CheckEach<Animator>(root, "animator", blamed, problems, [](const Animator& it) { return it.IsUnscaled(); });
    CheckEach<ParticleSystem>(root, "particle system", blamed, problems,
                              [](const ParticleSystem& it) { return it.IsUnscaled(); });
    CheckEach<UiParticleSystem>(root, "particle system", blamed, problems,
                                [](const UiParticleSystem& it) { return it.IsUnscaled(); });
    CheckEach<UIAnimation>(root, "UIAnimation", blamed, problems,
                           [](const UIAnimation& it) { return it.IgnoresTimeScale(); });
}

} // namespace

void CheckWindows(Problems& problems) {
    const auto& config = Assets().Load<WindowsConfig>(ConfigPath::Ui);
    for (const Template<Window>& window : config.AllWindows()) {
        const GameObject& root = window.Object();
        if (const auto hud = window.As<GameplayWindow>()) {
            for (const Ref<Button>& cheat : hud->CheatButtons()) {
                // Being switched off anywhere between the button and the root is enough.
                if (!IsHidden(cheat->Object(), root)) {
                    problems.Add(config, "windows", "the cheat button {} of {} must be hidden", cheat->Object().Name(),
                                 root.Name());
                }
            }
        }
        // `victory` is tested first, as it is empty for every other window.
        if (const auto victory = window.As<LevelCompletedWindow>(); victory && victory->MultiplyRewardButton()) {
            problems.Add(config, "windows", "{} must have no multiply button, as a multiplied reward is never paid",
                         root.Name());
        }
        if (const auto choice = window.As<SkillUpgradeWindow>()) {
            // Looks at the root object only, not at its children.
            if (root.GetComponent<UiFader>()) {
                problems.Add(config, "windows", "{} opens while time stands still, so it must have no fader",
                             root.Name());
            }
            CheckRunsUnscaled(root, config, problems);
            // The cards are templates of their own and not children of the window's, so the search
            // above does not reach them.
            for (const Template<SkillCardView>& card : choice->CardPrefabs()) {
                CheckRunsUnscaled(card.Object(), config, problems);
            }
        }
    }
}

} // namespace playtest
