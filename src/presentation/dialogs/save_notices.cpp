/*
 * Turns changes in the shared `SaveHealth` into dialogs with a single button. Its events arrive
 * from `PostConstruct` on, but until the first scene has loaded nothing is shown.
 * `OnFirstSceneLoaded` then catches up by asking `SaveHealth` for its notices and its present
 * fault, and later events go straight to a dialog.
 */
#include "presentation/dialogs/save_notices.h"

#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "presentation/dialogs/general_dialog_service.h"

namespace glitzway::presentation {
namespace {

constexpr std::string_view kFailureTitle = "Not saved";
constexpr std::string_view kFailureFollowUp = "Play on: the game saves again as soon as it can.";
constexpr std::string_view kNoticeTitle = "Your save";
constexpr std::string_view kButton = "OK";

engine::SaveHealth& Health() {
    return engine::Static<engine::SaveHealth>();
}

}  // namespace

void SaveNotices::Inject(engine::Injector& inject) {
    inject(_dialog, _firstSceneLoaded);
}

void SaveNotices::PostConstruct() {
    Health().changed += {this, &SaveNotices::OnSaveHealthChanged};
    Health().told += {this, &SaveNotices::OnTold};
    _firstSceneLoaded->AddOnce({this, &SaveNotices::OnFirstSceneLoaded});
}

void SaveNotices::OnSaveHealthChanged(engine::SaveFault fault) {
    // Stores the new state and yields the old one, so only the step from working to failing goes
    // on. For None, fault, another fault, None, fault, the second and the last are reported.
    const bool wasFailing = std::exchange(_failing, fault != engine::SaveFault::None);
    if (!_failing || wasFailing) return;
    engine::LogWarning("SaveNotices - {}", engine::SaveFaultText(fault));
    // Before the first scene the fault is only logged; `OnFirstSceneLoaded` looks again.
    if (_screenIsUp) ShowFailure(fault);
}

void SaveNotices::OnTold() {
    if (_screenIsUp) ShowNotices();
}

void SaveNotices::ShowNotices() const {
    for (std::string& notice : Health().TakeNotices()) Show(std::string(kNoticeTitle), std::move(notice));
}

void SaveNotices::OnFirstSceneLoaded(const std::string& /*sceneName*/) {
    _screenIsUp = true;
    ShowNotices();
    // A failure from before the screen was up, which is still failing.
    _failing = Health().fault() != engine::SaveFault::None;
    // Reads the fault as it is now, so one that was cured before the scene loaded raises no
    // dialog.
    if (_failing) ShowFailure(Health().fault());
}

void SaveNotices::ShowFailure(engine::SaveFault fault) const {
    Show(std::string(kFailureTitle), fmt::format("{}\n{}", engine::SaveFaultText(fault), kFailureFollowUp));
}

void SaveNotices::Show(std::string title, std::string message) const {
    // With no close button and no closing by a tap outside, the player answers with the one
    // button.
    GeneralDialogData dialog{.title = std::move(title), .message = std::move(message), .hasCloseButton = false};
    dialog.buttons.push_back(BasicDialogButtonData(std::string(kButton)));
    if (!_dialog->Show(std::move(dialog), /*isOverriding=*/true, /*isCloseOnOutSideTap=*/false, /*stacking=*/false)) {
        engine::LogError("SaveNotices - there is no dialog to tell the player with");
    }
}

}  // namespace glitzway::presentation
