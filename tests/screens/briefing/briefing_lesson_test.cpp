/*
 * Opens the second level's briefing in the running game and watches the lesson's pointing hand,
 * frame by frame, for overlap with the words on screen. The fixture prepares the progress and taps
 * its way to the briefing, and one shared check is then run for each of the two steps of the
 * lesson. The steps must be taken in order, since a tap on the first leads to the second.
 */
#include <fmt/format.h>

#include "data/progress/level_state_model.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_query.h"
#include "runner/objective/objective.h"
#include "screens/briefing/start_level_screen.h"
#include "screens/briefing/tutorial_start_level.h"
#include "screens/reveals/unlock_screen.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::screens {
namespace {

using runner::Objective;

// Strict on both axes, so rectangles that only share an edge do not overlap: one from 0 to 10 and
// one from 10 to 20 are apart.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return glm::all(glm::lessThan(a.min(), b.max())) && glm::all(glm::lessThan(b.min(), a.max()));
}

// Edges may coincide here, so a text exactly as large as its plate counts as hidden.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return glm::all(glm::greaterThanEqual(inner.min(), outer.min())) &&
           glm::all(glm::lessThanEqual(inner.max(), outer.max()));
}

/// The second level's first briefing, with the lesson that explains it over it.
class BriefingLesson : public tests::GameTest {
protected:
    // The first level is stored as won with all its stars before the map loads, so that the second
    // can be tapped there. The references are looked up last, when the briefing is on screen.
    BriefingLesson() {
        ComeBackWithACharacter();
        tests::Fetch<data::LevelStateModel>()->SetLevel(
            {.id = "1",
             .status = data::MatchStatus::Won,
             .progress = {
                 data::GameElementData::CreateState(Objective::ProgressType::OBJECTIVE_STARS, Objective::kAllStars)}});
        Play("wait-scene Map\nstep 60");
        // Closes whatever unlock screens come up over the map. The limit of ten turns a screen
        // that will not close into a failure further on rather than an endless loop.
        for (int reveals = 0; UnlockScreen::screenActive() && reveals < 10; ++reveals) Play("key back\nstep 60");
        Play("step 60\ntap Level2\nwait-text Play\nstep 5");
        briefing = engine::FindObjectOfType<StartLevelScreen>();
        lesson = briefing->tutorial();
    }

    /// Over a whole bob of the hand of this step, the hand lies clear of the lesson's own texts and of the briefing's
    /// line about the keys, unless a plate of the lesson hides that line wholly.
    void LookAt(std::string_view step) {
        engine::Transform& root = lesson->transform();
        const engine::GameObject& hand = root.Find(fmt::format("{}/Hand", step))->gameObject();
        const engine::GameObject& keys = briefing->transform().Find("Holder/Canvas/Panel/Keys")->gameObject();
        std::vector<engine::Rect> plates;
        for (const std::string_view plate : {"Panel/Next", "Panel2/Ready"}) {
            // A plate counts only if it has a rectangle on screen, so the plate of a step not
            // shown hides nothing.
            if (const auto seen = engine::ScreenRectOf(root.Find(plate)->gameObject())) plates.push_back(*seen);
        }
        // The hand moves, so one look is not enough: each round checks the current frame and then
        // advances by one, at sixty frames to the second.
        for (int frame = 0; frame < 2 * TutorialStartLevel::kHandSeconds * 60; ++frame, Play("step 1")) {
            const std::optional<engine::Rect> pointing = engine::ScreenRectOf(hand);
            ASSERT_TRUE(pointing) << step << ": the hand is hidden";
            for (const engine::VisibleText& text : engine::VisibleTexts()) {
                if (!text.object) continue;
                if (text.object.get() == &keys) {
                    const auto hides = [&text](const engine::Rect& plate) { return Inside(text.rect, plate); };
                    const auto covers = [&text](const engine::Rect& plate) { return Overlap(text.rect, plate); };
                    // Wholly hidden, the line cannot be covered by the hand and is skipped. Partly
                    // covered, it fails at once; clear of the plates, it goes on to the hand check
                    // like the lesson's own texts.
                    if (std::ranges::any_of(plates, hides)) continue;
                    ASSERT_FALSE(std::ranges::any_of(plates, covers)) << step << ": the keys' line is half hidden";
                } else if (!text.object->transform().IsChildOf(root)) {
                    continue;
                }
                ASSERT_FALSE(Overlap(text.rect, *pointing)) << step << ": the hand covers " << text.text;
            }
        }
    }

    engine::Ref<StartLevelScreen> briefing;
    engine::Ref<TutorialStartLevel> lesson;
};

TEST_F(BriefingLesson, NeitherStepsHandCoversItsWordsOrTheLineAboutTheKeys) {
    ASSERT_TRUE(lesson && lesson->canTap());
    LookAt("Panel");
    // A failed ASSERT leaves only LookAt, so without this the test would go on to the second step
    // and report more failures.
    if (HasFatalFailure()) return;
    Play("tap 270 480\nstep 20");
    ASSERT_FALSE(lesson->canTap());
    LookAt("Panel2");
}

}  // namespace
}  // namespace glitzway::screens
