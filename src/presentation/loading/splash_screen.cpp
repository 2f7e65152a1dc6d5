/*
 * Shows sprites in turn while the task queue has work, blending each change when an effect is set.
 * `Start` prepares the camera and the blend, `ManualStart` launches the coroutine that picks the
 * sprites, and `SetSprite` makes each change and answers how long to wait. `Update` feeds the
 * blend its time, counted from the switch that `SetSprite` notes.
 */
#include "presentation/loading/splash_screen.h"

#include "engine/graphics/sprite_renderer.h"
#include "util/logging/core_logger.h"

namespace glitzway::presentation {

namespace {

constexpr std::string_view kModule = "SplashScreen";
const engine::Vec3 kCameraPosition{0, 0, -1};

}  // namespace

void SplashScreen::SplashScreenSegment::Describe(engine::Fields& fields) {
    fields("sprite", sprite);
    fields("delay", delay);
}

void SplashScreen::Transition::Describe(engine::Fields& fields) {
    fields("effect", effect);
    fields("duration", duration);
}

void SplashScreen::Describe(engine::Fields& fields) {
    TaskQueue::Describe(fields);
    fields("segments", _segments);
    fields("transition", _transition);
    fields("cyclic", _cyclic);
    fields("autoFit", _autoFit);
}

void SplashScreen::Start() {
    util::CoreLogger::RegisterModule(kModule);
    if (transform().parent()) _camera = transform().parent()->gameObject().GetComponentInChildren<engine::Camera>();
    if (!_camera) _camera = engine::GameObject::Create("Splash_Camera")->AddComponent<engine::Camera>();
    _camera->orthographic = true;
    _camera->transform().SetPosition(kCameraPosition);
    if (_transition.effect) {
        _processor =
            BlendFrom(*_camera, *_transition.effect, _captureCamera.emplace(_camera).Texture(), _transition.duration);
    }
    // Comes last, so that the camera and the blend are ready before the queue starts.
    TaskQueue::Start();
}

void SplashScreen::ManualStart() {
    StartCoroutine(ShowSplashScreen());
    TaskQueue::ManualStart();
}

// Until a first switch is noted, `_now` stands at the full duration, the value it has when a
// blend's time is up.
void SplashScreen::Update() {
    if (_processor)
        _processor->material->SetFloat("_now",
                                       _switchTime ? engine::Time::time() - *_switchTime : _transition.duration);
}

engine::Coroutine SplashScreen::ShowSplashScreen() {
    // With no sprite to begin with, the first segment counts as a change but has no old picture to
    // blend from.
    GetComponent<engine::SpriteRenderer>()->sprite = nullptr;
    int numTasks = Count();
    util::CoreLogger::LogDebug(kModule,
                               fmt::format("starting with {} sprites and {} tasks...", _segments.size(), numTasks));

    // Kept apart because the indexing below needs at least one segment.
    if (_segments.empty()) {
        while (TasksPending()) co_yield engine::EndOfFrame{};
        util::CoreLogger::LogDebug(kModule, fmt::format("finished with 0 sprites and {} tasks", numTasks));
    } else {
        std::size_t shown = 0;
        // The queue is looked at only between waits, so a sprite keeps its full time even if the
        // work ends sooner. With three segments, turn 4 shows index 1 when cyclic, else index 2,
        // the last, again and again.
        for (; TasksPending(); ++shown) {
            float wait =
                SetSprite(_segments[_cyclic ? shown % _segments.size() : std::min(shown, _segments.size() - 1)]);
            co_yield engine::Seconds{wait};
        }
        util::CoreLogger::LogDebug(kModule, fmt::format("done showing {} sprites out of {}, with {} tasks", shown,
                                                        _segments.size(), numTasks));
    }
    Done();
}

float SplashScreen::SetSprite(const SplashScreenSegment& segment) {
    engine::SpriteRenderer& renderer = *GetComponent<engine::SpriteRenderer>();
    // A repeated sprite asks for no wait, so once the last one stays up the queue is checked again
    // without its delay.
    if (renderer.sprite == segment.sprite) return 0;
    if (renderer.sprite && _captureCamera) {
        // The old sprite must be captured before it is replaced below. The direct `Update` sets
        // `_now` to 0 at once, rather than leaving the earlier value until the next frame.
        _captureCamera->Capture();
        _switchTime = engine::Time::time();
        Update();
    }
    util::CoreLogger::LogDebug(kModule, "setting new sprite");
    renderer.sprite = segment.sprite;
    // An orthographic size is half the view's height, as the extent is half the sprite's: a sprite
    // 10 units high gives 5.
    if (_autoFit) _camera->orthographicSize = renderer.bounds().extents.y;
    // Leaves a blend time to finish: a delay of 1 with a duration of 2 waits 2 seconds.
    return _processor ? std::max(segment.delay, _transition.duration) : segment.delay;
}

}  // namespace glitzway::presentation
