/*
 * Turns a save fault into what the player reads and into the line that the game ends with.
 * FailStart records the line first, then tries the dialog, and quits at once if that cannot be
 * shown. StartFailure gives the line back, but prefers the live state of the save lock and the
 * save health, so it can answer even when FailStart was never called.
 */
#include "app/startup/start_failure.h"

#include <fmt/format.h>

#include "core/kernel/game_application.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/storage/save_lock.h"
#include "presentation/dialogs/general_dialog_service.h"

namespace glitzway::app {
namespace {

constexpr std::string_view kTitle = "Can't start";
constexpr std::string_view kButton = "Close";

// A type of its own, so that engine::Static has a distinct slot to keep the line in between the
// two functions below.
struct Failure {
    std::optional<std::string> line;
};

std::string_view Advice(engine::SaveFault fault) {
    switch (fault) {
        case engine::SaveFault::DiskFull: return "Free some space on it, then start the game again.";
        case engine::SaveFault::ReadOnly: return "Let the game write there, then start it again.";
        case engine::SaveFault::InUse: return "Play on in that one, or close it and start this one again.";
        case engine::SaveFault::InTheWay: return "Put that right, then start the game again.";
        // Takes Failed and any fault added later without advice of its own.
        default: return "Start the game again once the disk is mended.";
    }
}

/// What this start found in the way, when it found it before it came to the saves.
std::string Reason(engine::SaveFault fault) {
    const std::optional<engine::SaveRefusal>& refusal = engine::Static<engine::SaveHealth>().refusal();
    // A refusal for another fault is ignored, so its reason never lands in the wrong message: with
    // a ReadOnly refusal on record, DiskFull gets an empty reason.
    return refusal && refusal->fault == fault ? refusal->reason : std::string();
}

std::string Line(engine::SaveFault fault) {
    const std::string reason = Reason(fault);
    // The separating space comes only with a reason, so the line has no trailing blank.
    return fmt::format("cannot start: {}{}{}", engine::SaveFaultText(fault), reason.empty() ? "" : " ", reason);
}

}  // namespace

void FailStart(engine::SaveFault fault) {
    // None would make a message without a fault in it, so the general one stands in.
    if (fault == engine::SaveFault::None) fault = engine::SaveFault::Failed;
    const std::string said = engine::SaveFaultText(fault);
    engine::LogError("The game cannot start: {}", said);
    // Stored before the dialog opens, so the line is there whichever way the game then quits.
    engine::Static<Failure>().line = Line(fault);

    // The start may fail before there is a kernel, so null is expected here and leads to the quit
    // below.
    const engine::Ref<core::GameApplication> kernel = core::GameApplication::Existing();
    const auto dialogService = kernel ? kernel->Service<presentation::IGeneralDialogService>() : nullptr;
    const std::string reason = Reason(fault);
    const std::string message = reason.empty() ? fmt::format("{}\n{}", said, Advice(fault))
                                               : fmt::format("{}\n{}\n{}", said, reason, Advice(fault));
    presentation::GeneralDialogData dialog{.title = std::string(kTitle), .message = message, .hasCloseButton = false};
    dialog.buttons.push_back({std::string(kButton), [] { engine::Application::Quit(); }});
    if (!dialogService || !dialogService->Show(std::move(dialog), true, false, false)) engine::Application::Quit();
}

std::optional<std::string> StartFailure() {
    // Known from the first moment, before the boot comes to the saves and shows why.
    if (engine::Static<engine::SaveLock>().heldElsewhere()) return Line(engine::SaveFault::InUse);
    // Before the recorded line, so a refusal on record wins over the fault that FailStart was
    // given.
    if (const auto& refusal = engine::Static<engine::SaveHealth>().refusal()) return Line(refusal->fault);
    // Empty as long as FailStart has not run, which means that no failure is known.
    return engine::Static<Failure>().line;
}

}  // namespace glitzway::app
