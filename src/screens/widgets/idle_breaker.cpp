/*
 * Counts game time up to a random interval, then draws whether to play a break, and starts over
 * with a new interval either way.
 */
#include "screens/widgets/idle_breaker.h"

#include "engine/base/random.h"
#include "engine/base/time.h"

namespace glitzway::screens {

namespace {

constexpr int kBreaks = 2;
constexpr int kHighestDraw = 100;

}  // namespace

void IdleBreaker::Describe(engine::Fields& fields) {
    fields("animator", animator);
    fields("minInterval", minInterval);
    fields("maxInterval", maxInterval);
    fields("chanceToPlay", chanceToPlay);
    fields("play", play);
}

void IdleBreaker::Start() {
    _interval = engine::Random().Range(minInterval, maxInterval);
    animator->Play("Idle");
}

void IdleBreaker::Update() {
    // The counter stands still while a break plays or breaks are switched off, so the wait resumes
    // where it stopped.
    if (!play || animator->GetCurrentStateInfo().tag == "Breaker") return;
    if ((_counter += engine::Time::deltaTime()) < _interval) return;
    _counter = 0;
    _interval = engine::Random().Range(minInterval, maxInterval);
    // The upper end of an integer range is left out, hence the + 1. At 50, the draws 0 to 50 pass,
    // 51 of 101.
    if (chanceToPlay >= engine::Random().Range(0, kHighestDraw + 1)) PlayRandomAnimation();
}

void IdleBreaker::PlayRandomAnimation() {
    Break(engine::Random().Range(1, kBreaks + 1));
}

void IdleBreaker::PlayShowoffAnimation() {
    Break(1);
}

void IdleBreaker::Break(int id) {
    // Set before the trigger, so that the id is in place when the transition is judged.
    animator->SetInteger("IdleBreakerID", id);
    animator->SetTrigger("IdleBreaker");
}

}  // namespace glitzway::screens
