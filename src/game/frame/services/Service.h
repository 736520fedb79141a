#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "game/frame/services/IService.h"

namespace game {

class AnalyticsService;
class AudioService;
class BattleService;
class CameraService;
class FeedbackService;
class GameFlowService;
class GlobalEventService;
class JoystickService;
class LevelService;
class LootboxesService;
class NarrativeService;
class PlayerService;
class PlayersInfoService;
class PoolsService;
class QuestsService;
class SaveService;
class SceneManagerService;
class SequenceService;
class ServerTimeService;
class SkillService;
class TimeScaleService;
class TimerService;
class TouchService;
class TrophyRoadService;
class TutorialService;
class UIService;
class UpgradesService;
class WalletService;

/// The registry through which the parts of the game reach each other. It owns the services and never creates one:
/// asking for one that was not registered throws `std::out_of_range`.
class Service {
public:
    /// Tears down the live registry, if there is one. The new one is live until its own teardown or destruction.
    static std::unique_ptr<Service> Create();

    /// Under its exact class. A second of one class takes the place of the first.
    static void Register(std::unique_ptr<IService> service);

    template <class T>
    static T& Get() {
        return static_cast<T&>(Get(typeid(T)));
    }

    // Each is defined beside its service, so that this header depends on none of them.
    static AnalyticsService& Analytics();
    static AudioService& Audio();
    static BattleService& Battle();
    static CameraService& Camera();
    static FeedbackService& Feedbacks();
    static GameFlowService& GameFlow();
    static GlobalEventService& GlobalEvent();
    static JoystickService& Joystick();
    static LevelService& Level();
    static LootboxesService& Lootboxes();
    static NarrativeService& Narrative();
    static PlayerService& Player();
    static PlayersInfoService& PlayersInfo();
    static PoolsService& Pools();
    static QuestsService& Quests();
    static SaveService& Save();
    static SceneManagerService& SceneManager();
    static SequenceService& Sequence();
    static ServerTimeService& ServerTime();
    static SkillService& Skills();
    static TimeScaleService& TimeScale();
    static TimerService& Timer();
    static TouchService& Touch();
    static TrophyRoadService& TrophyRoad();
    static TutorialService& Tutorial();
    static UIService& UI();
    static UpgradesService& Upgrades();
    static WalletService& Wallet();

    Service() = default;
    ~Service();

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // In both, an exception reaches the caller and the later services are skipped.
    void OnUpdate();
    void DeInit();

private:
    struct Entry {
        const std::type_info* type;
        std::unique_ptr<IService> service;
    };

    static IService& Get(const std::type_info& type);

    Entry* Find(const std::type_info& type);
    void Clear();

    static inline constinit Service* _instance = nullptr;

    std::vector<Entry> _services;
};

} // namespace game
