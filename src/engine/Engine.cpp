/*
 * Holds the engine's systems as members of one struct and fixes the order in which they work. A
 * step starts the clock and reads input, runs the world's hooks with the fixed physics steps among
 * them, then moves tasks, tweens, agents, animations and particles, and ends by freeing destroyed
 * objects and laying out the interface. Drawing is separate and fills a draw list, so an engine
 * can be stepped without it.
 */
#include "engine/Engine.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/net/NetworkClient.h"
#include "engine/particles/ParticleDirector.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/Device.h"
#include "engine/render/Atlas.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Stage.h"
#include "engine/scene/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextPictures.h"
#include "engine/text/TextTypes.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/UserInterface.h"
#include "engine/video/VideoTypes.h"

namespace engine {

/// Each system may use those above it, from its construction to its destruction.
struct Engine::Systems {
    // Comes first because the initialisers of the members below read it.
    const EngineOptions options;

    Ambient<Logger> log{options.logSink};
    Ambient<HandleTable> handles;
    Ambient<Application> application{options.dataFolder, options.isDevelopmentBuild};
    Ambient<HostDevice> device;
    Ambient<Clock> clock{options.simulatedStart};
    Ambient<RandomGenerator> random{options.seed};
    Ambient<PreferenceStore> preferences{options.dataFolder / "Preferences.json"};
    Ambient<Display> screen;
    Ambient<InputState> input;
    Ambient<NetworkClient> network{options.isOnline};
    Ambient<Scheduler> tasks;
    // Forks are taken in the order of declaration, so moving a member that forks can change the
    // random numbers that others get from the same seed.
    Ambient<TweenPlayer> tweens{random->Fork()};
    Ambient<TypeRegistry> types;
    Ambient<TextureAtlas> atlas{options.atlasFolder};
    Ambient<Stage> stage;
    Ambient<AssetStore> assets{options.contentFolders};
    Ambient<FontLibrary> fonts;
    Ambient<GlyphCache> glyphs;
    Ambient<TextPictureCache> textPictures;
    Ambient<SoundSystem> sound{options.audioOutput};
    Ambient<PhysicsSystem> physics;
    Ambient<NavigationSystem> navigation;
    Ambient<AnimationSystem> animations{random->Fork()};
    Ambient<ParticleDirector> particles{random->Fork()};
    Ambient<UserInterface> ui;
    Ambient<World> world;

    explicit Systems(EngineOptions engineOptions) : options(std::move(engineOptions)) {}
};

Engine::Engine(const EngineOptions& options) : _systems(std::make_unique<Systems>(options)) {
    // Types() reaches the registry through its accessor, so registration has to wait until the
    // systems exist.
    RegisterPhysicsTypes(Types());
    RegisterNavigationTypes(Types());
    RegisterAnimationTypes(Types());
    RegisterParticleTypes(Types());
    RegisterRenderTypes(Types());
    RegisterTextTypes(Types());
    RegisterUiTypes(Types());
    RegisterAudioTypes(Types());
    RegisterVideoTypes(Types());
}

// The systems themselves are destroyed only after this body, so the game's objects can still use
// them while they quit.
Engine::~Engine() {
    Systems& s = *_systems;
    s.world->Quit();
    // Tasks end before the destroyed objects are freed, so that a task can still refer to them as
    // it ends.
    s.tasks->EndAll();
    s.world->FreeDestroyed();
}

void Engine::Step(float realSeconds) {
    Systems& s = *_systems;
    // Comes first, since the calls below take their times from the clock.
    s.clock->BeginFrame(realSeconds);
    // Sound goes by unscaled time, so slowing the game down does not slow it.
    s.sound->Advance(s.clock->UnscaledDeltaTime());
    s.input->BeginFrame();
    s.ui->HandleInput();

    s.world->RunFirstRunHooks();
    // Runs as many fixed steps as are due, which may be none or several. Contacts follow each one,
    // so that they go by the places that it left.
    while (s.clock->TakeFixedStep()) {
        s.world->RunFixedStepHooks(s.clock->FixedDeltaTime());
        s.physics->RunContacts();
    }
    s.world->RunFrameHooks(s.clock->DeltaTime());
    s.tasks->RunWaits(Timing::Update);
    s.tweens->Advance(*s.clock);
    s.navigation->MoveAgents(s.clock->DeltaTime());
    s.animations->Advance();
    s.particles->Advance();
    // Late waits resume once tweens, agents, animations and particles have moved, so the code
    // behind them sees this frame's places.
    s.tasks->RunWaits(Timing::Late);
    s.stage->MoveCamera(s.clock->DeltaTime());
    // After the camera, or billboards would face where it stood a frame ago.
    s.stage->TurnBillboards();

    // Condemned objects go only now, so that the systems above do not lose one halfway through a
    // step. The tasks they leave behind are ended before the memory is freed.
    s.world->DestroyCondemned();
    s.tasks->EndOrphans();
    s.world->FreeDestroyed();
    // Last, so that the layout takes in everything that this step changed or destroyed.
    s.ui->UpdateLayout();
}

void Engine::Draw(DrawList& list) {
    Systems& s = *_systems;
    // Step does not show every pose of the animators that pose on demand, so their parts must be
    // moved before the stage is drawn.
    s.animations->ShowPoses();
    s.stage->Draw(list);
    s.ui->Draw(list);
}

} // namespace engine
