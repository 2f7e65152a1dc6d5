/*
 * Decides whether the daily reward calendar is due, and opens and closes it. Start keeps the first
 * day and a lasting flag in the preferences; once the flag is set and the service finds the reward
 * due, it queues the panel, and Show leads to OpenDRPanel. The open screen and its panel sit in
 * one static record, so the reward buttons can close the calendar without holding a reference to
 * the panel.
 */
#include "screens/daily/daily_reward_panel.h"

#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/resources/resources.h"
#include "engine/storage/preferences.h"
#include "monetization/rewards/reward_service.h"
#include "presentation/back_key/back_button_manager.h"
#include "screens/daily/reward_tickets.h"

namespace glitzway::screens {

namespace Preferences = engine::Preferences;

namespace {

constexpr float kCloseDelay = 0.2f;

/// The calendar on screen, and the panel that opened it.
struct OpenCalendar {
    engine::Ref<engine::GameObject> screen;
    engine::Ref<DailyRewardPanel> instance;
};

OpenCalendar& Open() {
    return engine::Static<OpenCalendar>();
}

}  // namespace

void DailyRewardPanel::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_popUpManager, _backButtonManager, _rewardService);
}

void DailyRewardPanel::Start() {
    GameView::Start();
    const int today = engine::Time::localNow().day();
    // A stored 0 means that no day has been recorded yet. If the first start falls on day 14, 14
    // is stored with the flag at "false"; a start on day 15 turns it to "true", and it then stays
    // so whatever the day.
    if (Preferences::GetInt(kPresentDay, 0) == 0) {
        Preferences::SetInt(kPresentDay, today);
        Preferences::SetString(kOneDayPass, "false");
    }
    _startDay = Preferences::GetInt(kPresentDay, 0);
    // Anything but "true" counts as not yet passed.
    if (Preferences::GetString(kOneDayPass, "false") != "true" && today != _startDay) {
        Preferences::SetString(kOneDayPass, "true");
    }
    _oneDayPassFromStart = Preferences::GetString(kOneDayPass, "false") == "true";
    Preferences::Save();

    if (_oneDayPassFromStart && _rewardService->EligbleForReward(std::string(kDailyRewardConfigID))) {
        _popUpManager->RequestToShow(*this);
    }
}

void DailyRewardPanel::OnDestroy() {
    // Covers a panel destroyed while it still waits in the queue or has its calendar open.
    if (_popUpManager) _popUpManager->Remove(*this);
    if (_backButtonManager) _backButtonManager->RemoveBackButtonHandler({this, &DailyRewardPanel::HandleBackButton});
    GameView::OnDestroy();
}

void DailyRewardPanel::OpenDRPanel() {
    engine::Ref<engine::GameObject> original = engine::Resources::LoadTemplate(kResource);
    if (!original) {
        engine::LogError("DailyRewardPanel - the template {} is missing", kResource);
        // The queue has already given this panel its turn, so the turn is handed back even though
        // nothing opened.
        return _popUpManager->Hide(*this);
    }
    Open().instance = *this;
    Open().screen = engine::Instantiate(original);
    Open().screen->SetName("DailyRewardPanel");
    _backButtonManager->AddBackButtonHandler({this, &DailyRewardPanel::HandleBackButton});
}

void DailyRewardPanel::CloseDailyRewardPanel() {
    // The exchanges empty the record at once, while the screen itself lives on for the delay. A
    // second call therefore finds no instance and leaves the back key and the queue alone.
    engine::Destroy(std::exchange(Open().screen, nullptr), kCloseDelay);
    if (engine::Ref<DailyRewardPanel> instance = std::exchange(Open().instance, nullptr)) {
        instance->_backButtonManager->RemoveBackButtonHandler({instance.get(), &DailyRewardPanel::HandleBackButton});
        instance->_popUpManager->Hide(*instance);
    }
}

engine::Ref<engine::GameObject> DailyRewardPanel::DailyRewardScreenObj() {
    return Open().screen;
}

}  // namespace glitzway::screens
