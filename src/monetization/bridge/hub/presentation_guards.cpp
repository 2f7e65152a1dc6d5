// What the hub does for the game while the SDK has the screen: touches, music and the two halves of a video's end.
#include <algorithm>

#include "engine/base/text.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::monetization {
namespace {

using namespace engine;
using LocationMgrAttributes::LOCATION_MGR_ATTR_PLAYING_MUSIC;

/// How long the SDK gets to report a video's end after the app has come back.
constexpr int kFramesForLateCallbacks = 7;

}  // namespace

void OvraEventSystem::BlockTouches() {
    OnBlockTouchesEvent(true);
    onBlockTouches(true);
    _touchBlocker.Block();
}

void OvraEventSystem::UnblockTouches() {
    OnBlockTouchesEvent(false);
    onBlockTouches(false);
    _touchBlocker.Unblock();
}

// While touches are blocked, each frame checks for a change in the scene and blocks again, so
// cameras and canvases that appear later are covered too.
void OvraEventSystem::Update() {
    if (_touchBlocker.isStale()) _touchBlocker.Block();
}

void OvraEventSystem::PauseGameMusicEventNotification(std::int64_t attributes, bool pause, std::string_view caller) {
    OVRAMgr& manager = OVRAMgr::Instance();
    if (auto locations = manager.GetLocationManagerService(); locations && locations->IsViewVisible()) return;

    // One entry for each caller, overwritten by its next call, so a repeated pause from the same
    // caller needs only one release.
    _musicPauseDic[std::string(caller)] = pause;
    bool anyonePauses = false;
    for (const auto& [name, pauses] : _musicPauseDic) {
        if (manager.DebugMode()) LogInfo("Current music pause dictionary entry :: {}, {}", name, BoolText(pauses));
        anyonePauses |= pauses;
    }
    // A pause goes out at once, a resume only when no entry is left true. With locMgr and splash
    // both pausing, splash's release raises nothing, and locMgr's release then raises false.
    if ((attributes & LOCATION_MGR_ATTR_PLAYING_MUSIC) && (pause || !anyonePauses)) pauseGameMusicEvent(pause);
}

void OvraEventSystem::OnRewardedAdWillShow() {
    LogInfo("OvraEventSystem::OnRewardedAdWillShow.");
    // Starts from a clean state, so a close or verdict left over from an earlier video can't be
    // paired with this one.
    _video = RewardedVideo();
    _video.didShow = true;
    onRewardedAdWillShowEvent();
}

void OvraEventSystem::OnRewardedAdDidClose() {
    LogInfo("OvraEventSystem::OnRewardedAdDidClose.");
    _video.closed = true;
    PauseGameMusicEventNotification(LOCATION_MGR_ATTR_PLAYING_MUSIC, false, MUSIC_PAUSE_CALLER_REWARDED_ADS);
    OnRewardedAdDidCloseWithResult();
}

void OvraEventSystem::OnRewardedAdShouldReward() {
    LogInfo("OvraEventSystem::OnRewardedAdShouldReward.");
    _video.rewarded = true;
    OnRewardedAdDidCloseWithResult();
}

void OvraEventSystem::OnRewardedAdShouldNotReward() {
    LogInfo("OvraEventSystem::OnRewardedAdShouldNotReward.");
    _video.rewarded = false;
    OnRewardedAdDidCloseWithResult();
}

// Runs after either half, in whichever order they come; the second one passes both checks. The
// state is emptied before the handlers run, so a handler may start the next video without losing
// its state.
void OvraEventSystem::OnRewardedAdDidCloseWithResult() {
    auto log = [](std::string_view line) { LogInfo("OvraEventSystem::OnRewardedAdDidCloseWithResult {}", line); };
    if (!_video.closed) return log("did not get close yet.");
    if (!_video.rewarded.has_value()) return log("did not get result yet.");
    log("got result and close.");
    if (!onRewardedAdDidClosedWithResultEvent.empty()) log("sent onRewardedAdDidClosedWithResultEvent");
    onRewardedAdDidClosedWithResultEvent(*std::exchange(_video, {}).rewarded);
}

void OvraEventSystem::HandleAdColonyMissingDidCloseEventWhenComingFromBackgroud(bool paused) {
    if (!paused) StartCoroutine(FinishAbandonedVideo());
}

// A video that has already been reported left didShow false, so nothing more happens for it. A
// missing verdict counts as not rewarded.
Coroutine OvraEventSystem::FinishAbandonedVideo() {
    for (int frame = 0; frame < kFramesForLateCallbacks; ++frame) co_yield EndOfFrame{};
    if (!_video.didShow) co_return;
    if (!_video.rewarded.has_value()) OnRewardedAdShouldNotReward();
    if (!_video.closed) OnRewardedAdDidClose();
}

}  // namespace glitzway::monetization
