#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/core/Handle.h"
#include "playtest/Player.h"

namespace engine {
class GameObject;
}

namespace game {
class Window;
}

namespace playtest {

/// Plays a new game far enough for every window to have something to show, and takes a picture of each, named after
/// its class. To add a stop, put a line into one of the visits. A window that none of them shows is opened as it comes
/// from its template.
class Tour final : public engine::Tracked {
public:
    using OnPicture = std::function<void(const std::filesystem::path& file, int drawCalls)>;

    Tour(Session& session, std::filesystem::path folder, OnPicture onPicture);

    /// Throws `std::runtime_error` if a stop cannot be reached.
    void Run();

    std::size_t PictureCount() const { return _taken.size(); }

private:
    /// Long enough for whatever has just come into view to settle.
    static constexpr double kSettlingSeconds = 1.5;

    void VisitTutorial();
    void VisitLobby();
    void VisitHeroes();
    void VisitBattle();
    void VisitRareSights();
    void VisitQuests();
    void VisitChests();
    void VisitDebugMenu();
    void VisitTheRest();

    /// Lets the player play until the window is open.
    template <class Window>
    Window& PlayUntil();
    void PlayUntil(const std::function<bool()>& hasArrived);

    /// Taps the button on the first object that has a `Holder`.
    template <class Holder>
    void Tap();

    template <class Window>
    void Picture(double wait = kSettlingSeconds);
    void Picture(const std::string& name, double wait = kSettlingSeconds);

    /// Takes the picture of a view that no window shows, over a dimmed screen.
    void Exhibit(const std::string& name, const std::function<void(engine::GameObject&)>& setUp = {});

    /// Takes its picture and closes it.
    void Glance(game::Window& window, double wait = kSettlingSeconds);

    Session& _session;
    Player _player;
    std::filesystem::path _folder;
    OnPicture _onPicture;
    std::set<std::string> _taken;
    int _lossesRunning = 0;
};

} // namespace playtest
