/*
 * Times a battle whose load stays level: one benchmark steps and draws it, and two others only
 * step it, with 50 and with 500 creeps. They share one fixture, whose constructor boots the engine
 * and the game, opens an empty wave, gives both castles huge health, deals out skills and then
 * runs a full creep's lifetime, so that timing starts on a field that is already full. Each later
 * step releases the creeps that are due, moves the engine on by one frame and closes any skill
 * offer that has opened.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/input/Screen.h"
#include "engine/platform/Build.h"
#include "engine/platform/Offscreen.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleAI.h"
#include "game/battle/CastleActor.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/actors/EnemyActor.h"
#include "game/battle/skill/SkillService.h"
#include "game/flow/Game.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/PreloadEntry.h"
#include "game/frame/saves/SaveService.h"
#include "game/progression/level/LevelData.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/upgrades/ActorData.h"
#include "game/ui/screens/SkillUpgradeWindow.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

// A fixed step, so that the simulated time depends on the number of frames and not on the speed of
// the machine.
constexpr float kFrame = 1.0f / 60.0f;

/// The opponent has the other three heroes in it, and a side earns about this many skills by its end.
constexpr int kLevel = 20;
constexpr int kSkillsASide = 12;

/// Long enough for a creep to climb out, walk, and get in a few blows.
constexpr int kFramesOfALife = 480;

/// A battle that never ends. Six skilled heroes fight, and a steady number of creeps in
/// every stage of life is on the field: the oldest dies to make room for the next.
class EndlessBattle {
public:
    explicit EndlessBattle(int creeps) : _creeps(creeps) {
        Screen().Resize({1080, 1920});
        Launch();
        // The wave's one entry asks for no enemies, so the number of creeps on the field is left
        // to ReplaceOldestCreep.
        _emptyWave.Enemies.emplace_back().EnemyCount = 0;
        Service::Battle().GetEnemyManager()->StartNextWave(_emptyWave);
        for (const int team : {BattleService::kPlayerTeam, BattleService::kEnemyTeam}) {
            Service::Battle().GetCastle(team)->GetHealth() = Health(1'000'000'000);
        }
        TeachSkills();
        // After these 480 steps exactly `_creeps` creeps have been released, their ages spread
        // evenly over a lifetime.
        for (int frame = 0; frame < kFramesOfALife; ++frame) {
            Step();
        }
    }

    void Step() {
        // Spreads the releases evenly without fractions. With 60 creeps one is due every 8 frames:
        // frame 1 releases the first, and the second waits until 480 < 60 * frames, which is frame
        // 9. With 500, frame 1 releases two, since both 0 and 480 are below 500.
        for (++_frames; _released * kFramesOfALife < _frames * _creeps; ++_released) {
            ReplaceOldestCreep();
        }
        Service::Battle().WaveCompleteCheat();
        _engine.Step(kFrame);
        // Looked for after the step, so that a window which opened during it is closed before the
        // next one.
        if (const auto offer = Service::UI().TryGetWindow<SkillUpgradeWindow>()) {
            offer->CloseButtonListner();
        }
    }

    Engine& GetEngine() { return _engine; }

private:
    void Launch() {
        RegisterGameTypes();
        // The start-up task moves on only as the engine steps, so the loop steps until it has
        // finished.
        for (const Task<> started = StartServices(); !started.IsFinished();) {
            _engine.Step(kFrame);
        }
        Service::Save().LoadGame(kDefaultSave);
        // The level and the heroes are set on top of the loaded save and written back before
        // preloading, so that the file and the running services agree.
        Service::Level().SetCurrentLevelNo(kLevel);
        Service::Player().SetEquippedHeroesName({"HeroArcherData", "HeroBoomerangData", "HeroSnowWidowData"});
        Service::Save().SaveGame(kDefaultSave);
        Service::GameFlow().PreloadGame();
        // Preloading takes a number of frames, and the constructor goes on to use the battle's
        // castles and spawner, so this waits for the gameplay state.
        while (Service::GameFlow().State() != GameState::Gameplay) {
            _engine.Step(kFrame);
        }
    }

    /// So many and no more.
    static void TeachSkills() {
        CastleAI& opponent = *Service::Battle().EnemyCastle()->GetCastleAI();
        for (int choice = 0; choice < kSkillsASide; ++choice) {
            Service::Skills().OnSkillChosen(*Service::Skills().GetRandomSkills(1).at(0));
            opponent.SelectSkillAndUpgradeHero();
        }
        // With nothing left to choose from, the opponent does not grow stronger while frames are
        // timed.
        opponent.SetUpAvailableSkills({});
    }

    // Makes room first and spawns second. The loop relies on Die taking the creep off the front of
    // the active list.
    void ReplaceOldestCreep() {
        EnemyManager& spawner = *Service::Battle().GetEnemyManager();
        while (std::ssize(spawner.ActiveEnemies()) >= _creeps) {
            spawner.ActiveEnemies().front()->Die();
        }
        // The sides take turns: even releases go to team 0, odd ones to team 1.
        const int team = _released % 2;
        const std::vector<Vec3> holes = spawner.BottomSpawnPoints();
        // The spawn points serve the enemy's team as they are. For the other team the point is
        // negated, which puts it across the origin. There must be at least one point.
        const Vec3 hole = holes[_released % holes.size()] * (team == BattleService::kEnemyTeam ? 1.0f : -1.0f);
        const std::array kinds{"Grub", "Skitter", "Shellback", "Spitter"};
        // The kind changes after every second release, so that both sides get the same mix:
        // releases 0 and 1 are Grub, 2 and 3 are Skitter, and 8 begins again with Grub.
        const auto& kind =
            Assets().Load<ActorData>(fmt::format("Configs/Creeps/{}", kinds[_released / 2 % kinds.size()]));

        EnemyActor& creep = *spawner.SpawnEnemy(kind, hole, team, /*isExtra=*/true);
        // Twice its own position lies further out on the line from the origin, so the creep starts
        // out facing away from the origin.
        creep.GetTransform().LookAt(hole * 2.0f);
        creep.GetHealth() = Health(100'000);
    }

    // Declared before the engine, which takes its path, and so destroyed after it: the folder is
    // there for as long as the engine is.
    TemporaryFolder _data;
    Engine _engine{
        {.contentFolders = {build::ContentFolder()}, .atlasFolder = build::AtlasFolder(), .dataFolder = _data.Path()}};
    WaveData _emptyWave;
    int _creeps;
    int _frames = 0;
    // Counts every release so far, not the creeps alive. The team, hole and kind of the next creep
    // follow from it.
    int _released = 0;
};

void WholeFrame(benchmark::State& state) {
    EndlessBattle battle(60);
    Offscreen offscreen;
    // Drawn once before timing, so that the work of a first frame is not measured.
    int drawCalls = offscreen.Draw(battle.GetEngine());
    for ([[maybe_unused]] const auto iteration : state) {
        battle.Step();
        // Reports the highest count of any frame, since it can change as the battle moves.
        drawCalls = std::max(drawCalls, offscreen.Draw(battle.GetEngine()));
    }
    state.counters["draw_calls"] = drawCalls;
}

template <int Creeps>
void Logic(benchmark::State& state) {
    EndlessBattle battle(Creeps);
    for ([[maybe_unused]] const auto iteration : state) {
        battle.Step();
    }
}

BENCHMARK(WholeFrame)->Name("Frame/Battle")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Logic<50>)->Name("Logic/Creeps50")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Logic<500>)->Name("Logic/Creeps500")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
