#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/input/Screen.h"
#include "engine/platform/Build.h"
#include "engine/platform/Offscreen.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/World.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleAI.h"
#include "game/battle/CastleActor.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/actors/EnemyActor.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/skill/SkillData.h"
#include "game/flow/Game.h"
#include "game/flow/GameFlowService.h"
#include "game/progression/level/LevelData.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/ui/screens/SkillUpgradeWindow.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Long enough for a creep to climb out, walk, and get in a few blows.
constexpr int kFramesOfALife = 480;

/// A battle that never ends. All six heroes fight, with every skill that they have, and a steady number of creeps in
/// every stage of life is on the field: the oldest dies to make room for the next.
class EndlessBattle {
public:
    explicit EndlessBattle(int creeps) : _creeps(creeps) {
        Screen().Resize({1080, 1920});
        StartGame();
        do {
            _engine.Step(kFrame);
        } while (TheWorld().FindAll<CastleActor>().empty() || Service::GameFlow().State() != GameState::Gameplay);

        _emptyWave.Enemies.emplace_back().EnemyCount = 0;
        Service::Battle().GetEnemyManager()->StartNextWave(_emptyWave);
        Service::Battle().EnemyCastle()->GetCastleAI()->SetUpAvailableSkills({});
        Garrison(*Service::Battle().PlayerCastle(), {"HeroFireData", "HeroSnowWidowData"});
        Garrison(*Service::Battle().EnemyCastle(), {"HeroWitchData", "HeroBomberData"});
        for (int frame = 0; frame < kFramesOfALife; ++frame) {
            Step();
        }
    }

    void Step() {
        for (++_frames; _released * kFramesOfALife < _frames * _creeps; ++_released) {
            ReplaceOldestCreep();
        }
        Service::Battle().WaveCompleteCheat();
        _engine.Step(kFrame);
        if (const auto offer = Service::UI().TryGetWindow<SkillUpgradeWindow>()) {
            offer->CloseButtonListner();
        }
    }

    Engine& GetEngine() { return _engine; }

private:
    static void Garrison(CastleActor& castle, std::initializer_list<std::string> newcomers) {
        castle.GetHealth() = Health(std::numeric_limits<int>::max() / 2);
        for (const std::string& asset : newcomers) {
            const float side = asset == *newcomers.begin() ? -1.35f : 1.35f;
            Transform& hero = castle.SpawnHero(Assets().Load<HeroData>("Configs/Heroes/" + asset), 1)->GetTransform();
            hero.SetPosition({side, 0.0f, hero.Position().z});
        }
        for (const Ref<HeroActor>& hero : castle.Heroes()) {
            for (const SkillData* skill : hero->GetHeroData()->HeroSkills) {
                hero->SkillUpgrade(*skill);
            }
        }
    }

    void ReplaceOldestCreep() {
        EnemyManager& spawner = *Service::Battle().GetEnemyManager();
        while (std::ssize(spawner.ActiveEnemies()) >= _creeps) {
            spawner.ActiveEnemies().front()->Die();
        }
        const int team = _released % 2;
        const std::vector<Vec3> holes = spawner.BottomSpawnPoints();
        const Vec3 hole = holes[_released % holes.size()] * (team == BattleService::kEnemyTeam ? 1.0f : -1.0f);
        const std::array kinds{"Configs/Creeps/Grub", "Configs/Creeps/Shellback", "Configs/Creeps/Spitter"};
        const auto& kind = Assets().Load<ActorData>(kinds[_released % kinds.size()]);

        EnemyActor& creep = *spawner.SpawnEnemy(kind, hole, team, /*isExtra=*/true);
        creep.GetTransform().LookAt(hole * 2.0f);
        creep.GetHealth() = Health(100'000);
    }

    TemporaryFolder _data;
    Engine _engine{
        {.contentFolders = {build::ContentFolder()}, .atlasFolder = build::AtlasFolder(), .dataFolder = _data.Path()}};
    WaveData _emptyWave;
    int _creeps;
    int _frames = 0;
    int _released = 0;
};

void WholeFrame(benchmark::State& state) {
    EndlessBattle battle(60);
    Offscreen offscreen;
    int drawCalls = offscreen.Draw(battle.GetEngine());
    for ([[maybe_unused]] const auto iteration : state) {
        battle.Step();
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
