#include "engine/engine.h"

#include <random>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_output.h"
#include "engine/base/random.h"
#include "engine/input/input_queue.h"
#include "engine/net/web.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contact_finder.h"
#include "engine/scene/messages.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace glitzway::engine {

Engine::Engine(EngineSettings settings) {
    ResetStatics();
    Console();  // Made first so that it goes last.
    Time::Start(settings.virtualUtcStart);
    Random() = RandomStream(settings.seed ? *settings.seed : std::random_device()());
    Application::Configure(std::move(settings));
    RegisterEngineTypes(Types());
}

Engine::~Engine() {
    World::Get().DestroyEverything();
    Static<CoroutineScheduler>().Sweep();
    World::Get().FreeDestroyed();
    ResetStatics();
}

void Engine::Step() {
    World& world = World::Get();
    CoroutineScheduler& coroutines = Static<CoroutineScheduler>();
    Time::BeginFrame();

    // What has arrived from outside.
    Static<InputQueue>().BeginFrame();
    DeliverPostedMessages();
    Static<Web>().Pump();

    world.StartNewComponents();

    // Contacts and clicks.
    if (Time::timeScale() > 0) Static<ContactFinder>().Step();
    DispatchUiPointer();

    world.Update();
    coroutines.ResumeDue();

    // What moves by itself.
    Tweens::StepAll();
    Animator::StepAll();
    ParticleSystem::StepAll();
    Static<AudioOutput>().Step();

    world.LateUpdate();
    // What the frame has made or shown starts now, so that it is drawn in this frame: an expression that a clip swaps
    // in would otherwise leave a face blank for one frame.
    world.StartNewComponents();

    // Immediate-mode controls.
    BeginGuiPass();
    world.Gui();

    coroutines.ResumeAtEndOfFrame();
    world.DestroyDue();
    // A scene loaded now is drawn at the end of this step, where nothing of the scene before is left: unstarted, it
    // would leave one frame of bare sky between the two.
    if (Scenes::ApplyPendingLoad()) world.StartNewComponents();
    UiSettling()();
    coroutines.Sweep();
    world.FreeDestroyed();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    World::Get().Broadcast([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
    Guarded("focus", [&] { Application::events().focusChanged(focused); });
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    World::Get().Broadcast([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
    Guarded("pause", [&] { Application::events().pauseChanged(paused); });
}

void Engine::Quit() {
    if (std::exchange(_quit, true)) return;
    SetPaused(true);
    World::Get().Broadcast([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    Guarded("quit", [] { Application::events().quitting(); });
}

}  // namespace glitzway::engine
