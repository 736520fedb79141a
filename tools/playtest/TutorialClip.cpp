/*
 * Plays a session up to its first skill offer and films a band of every frame on the way, then
 * lays the tutorial's hand over the first card, taps through it and films what follows. The
 * cameraman steps the session himself, so while he films, each step of the game yields one frame.
 * The frames wait in memory and are written out at the end.
 */
#include "playtest/TutorialClip.h"

#include <deque>

#include "engine/platform/Offscreen.h"
#include "game/ui/screens/SkillUpgradeWindow.h"
#include "game/ui/tutorial/TutorialButton.h"
#include "game/ui/tutorial/TutorialDataConfig.h"
#include "game/ui/tutorial/TutorialWindow.h"
#include "game/ui/windows/UIService.h"

using namespace engine;
using namespace game;

namespace playtest {
namespace {

/// Of the film, to its width.
constexpr float kHeightRatio = 0.96f;

// Where the middle of the film is, in fractions of the screen from its top.
constexpr float kOnTheHeroes = 0.73f;
constexpr float kOnTheCards = 0.505f;

/// The fraction of its way that the view goes in a frame.
constexpr float kPanRate = 0.35f;

constexpr double kSecondsBefore = 2.0;
constexpr double kSecondsToRead = 1.2;
constexpr double kSecondsOfPointing = 1.3;
constexpr double kSecondsAfter = 2.5;

/// Films a band of the screen, which it moves up and down.
class Cameraman {
public:
    explicit Cameraman(Session& session) : _session(session) {}

    // The end is fixed once, on the session's clock, so the number of frames follows from the
    // frame rate.
    void Film(double seconds, float focus) {
        for (const double until = _session.Seconds() + seconds; _session.Seconds() < until;) {
            FilmFrame(focus);
        }
    }

    void FilmFrame(float focus) {
        _session.Step();
        // Covers 35% of the way that is left, so the view starts fast and slows down: from 0.73
        // towards 0.505 its first step leads to about 0.651.
        _focus = Lerp(_focus, focus, kPanRate);
        const Bitmap screen = _session.Capture().picture;
        const int height = RoundHalfToEven(static_cast<float>(screen.size.x) * kHeightRatio);
        const int middle = RoundHalfToEven(static_cast<float>(screen.size.y) * _focus);
        // Keeps the band on the screen, which must be at least as tall as the band. At 540x960 the
        // band is 518 high; a focus of 0.73 puts its top at 701 - 259 = 442, the lowest place
        // there is.
        const int top = std::clamp(middle - height / 2, 0, screen.size.y - height);
        Bitmap band = Bitmap::Blank({screen.size.x, height});
        // The band is as wide as the screen, so its rows are one unbroken run of pixels.
        std::copy_n(&screen.At(0, top), band.pixels.size(), band.pixels.begin());
        _frames.push_back({_session.Seconds(), std::move(band)});
    }

    void KeepOnlyTheLast(double seconds) {
        // Needs a filmed frame. The newest one bears the current time, so it stays and the queue
        // never runs empty.
        while (_frames.front().time < _session.Seconds() - seconds) {
            _frames.pop_front();
        }
    }

    int Save(const std::filesystem::path& folder) const {
        std::filesystem::create_directories(folder);
        int count = 0;
        for (const Frame& frame : _frames) {
            frame.picture.SavePng(std::filesystem::absolute(folder) / fmt::format("{:04}.png", count++));
        }
        return count;
    }

private:
    struct Frame {
        double time;
        Bitmap picture;
    };

    Session& _session;
    float _focus = kOnTheHeroes;
    std::deque<Frame> _frames;
};

} // namespace

int FilmSkillChoice(Session& session, const std::filesystem::path& folder) {
    session.Launch();
    Cameraman cameraman(session);
    Ref<SkillUpgradeWindow> offer;
    while (!offer && !session.IsStuck()) {
        cameraman.FilmFrame(kOnTheHeroes);
        // The wait can be long, so all but its last seconds are dropped as it goes.
        cameraman.KeepOnlyTheLast(kSecondsBefore);
        offer = Service::UI().TryGetWindow<SkillUpgradeWindow>();
    }
    cameraman.Film(kSecondsToRead, kOnTheCards);

    const Ref<Button> card = offer->SkillCards().at(0)->Object().GetComponentInChildren<Button>();
    const TutorialStep step{.ShowDim = false};
    const Ref<TutorialWindow> hand = Service::UI().CreateWindow<TutorialWindow>(WindowGroup::Overlay);
    hand->ResetMask();
    // The card gets its `TutorialButton` only here, as that is what the hand can highlight.
    hand->HighlightTutorialButton(*card->Object().AddComponent<TutorialButton>(), step);
    cameraman.Film(kSecondsOfPointing, kOnTheCards);

    // The tap goes to the hand's own button, not to the card's, so it must come before the hand is
    // closed.
    session.Driver().Tap(hand->HoleButton());
    hand->Close();
    cameraman.Film(kSecondsAfter, kOnTheHeroes);
    return cameraman.Save(folder);
}

} // namespace playtest
