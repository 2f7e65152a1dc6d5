/*
 * Draws the editor's panels for adverts and videos, whose buttons send the event hub the callbacks
 * of an SDK. The advert panel posts its messages, while the video panel calls the hub directly.
 * The video panel stays up until the hub raises its result event, and it keeps touches blocked
 * from `Show` until then.
 */
#include "monetization/bridge/platforms/editor_panels.h"

#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/input/screen.h"
#include "engine/scene/messages.h"
#include "engine/ui/immediate/gui.h"
#include "monetization/bridge/hub/ovra_event_system.h"

namespace glitzway::monetization {
namespace {

using namespace engine;

/// The video panel's rows, as shares of the screen.
constexpr float kPanelTop = 0.8f;
constexpr float kRowPitch = 0.08f;
constexpr float kRowHeight = 0.065f;
constexpr float kMargin = 0.04f;

Rect WholeScreen() {
    return {{0, 0}, Vec2(Screen::size())};
}

// Rows are counted from `kPanelTop` towards zero: row 6 starts at 0.8 - 6 * 0.08 = 0.32 of the
// height. The pitch exceeds the row height by 0.015, which is the gap between rows.
Rect Row(int index) {
    const Vec2 screen(Screen::size());
    return {Vec2(kMargin, kPanelTop - float(index) * kRowPitch) * screen, Vec2(1 - 2 * kMargin, kRowHeight) * screen};
}

}  // namespace

void PostLocationMessage(const std::string& handler, const std::string& location, std::int64_t attributes) {
    PostMessage(OvraEventSystem::kObjectName, handler, JsonText({{"location", location}, {"attributes", attributes}}));
}

void OvraLocationDebugButtons::Show(const std::string& location) {
    _location = location;
    _visible = true;
    PostLocationMessage("OnShown", _location, kAttributes);
}

void OvraLocationDebugButtons::OnGUI() {
    if (!_visible || !Gui::Button(WholeScreen(), "Close " + _location)) return;
    // Hidden before the message is posted, so `visible()` is already false when `OnClosed`
    // arrives.
    Hide();
    PostLocationMessage("OnClosed", _location, kAttributes);
}

void OvraRewardedAdsButtons::Show() {
    _adIsPlaying = true;
    // A second `Show` on an open panel must stop here, or it would subscribe and block touches
    // twice against the single undo in `OnClosed`.
    if (std::exchange(_visible, true)) return;
    const Ref<OvraEventSystem> hub = OvraEventSystem::Instance();
    hub->onRewardedAdDidClosedWithResultEvent += {this, &OvraRewardedAdsButtons::OnClosed};
    hub->BlockTouches();
}

void OvraRewardedAdsButtons::OnGUI() {
    if (!_visible) return;
    const Ref<OvraEventSystem> hub = OvraEventSystem::Instance();
    Gui::Box(WholeScreen());
    Gui::Label(Row(0), "Should Show -> Should Reward / Should Not Reward -> Close");
    _adIsReady = Gui::Toggle(Row(1), _adIsReady, "AdIsReady");
    if (Gui::Button(Row(2), "Will Show")) hub->Receive("OnRewardedAdWillShow");
    if (Gui::Button(Row(3), "Should Reward")) hub->Receive("OnRewardedAdShouldReward");
    if (Gui::Button(Row(4), "Should Not Reward")) hub->Receive("OnRewardedAdShouldNotReward");
    if (Gui::Button(Row(5), "Close")) {
        // Playback ends here, but the panel stays until the hub reports a result, so a verdict can
        // still follow.
        _adIsPlaying = false;
        hub->Receive("OnRewardedAdDidClose");
    }
    if (Gui::Button(Row(6), "X")) {
        hub->Receive("OnRewardedAdShouldNotReward");
        // After "Close" the verdict alone ends the video, and a second close would count for the next one.
        if (_visible) hub->Receive("OnRewardedAdDidClose");
    }
}

void OvraRewardedAdsButtons::OnClosed(bool rewarded) {
    LogInfo("Rewarded:{}", BoolText(rewarded));
    const Ref<OvraEventSystem> hub = OvraEventSystem::Instance();
    // Undoes what `Show` did, so that the next `Show` can subscribe and block touches afresh.
    hub->onRewardedAdDidClosedWithResultEvent -= {this, &OvraRewardedAdsButtons::OnClosed};
    _visible = false;
    _adIsPlaying = false;
    hub->UnblockTouches();
}

}  // namespace glitzway::monetization
