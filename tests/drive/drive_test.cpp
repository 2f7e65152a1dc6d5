/*
 * Checks the script commands that drive the game: what they can do, how they fail when a player
 * could not do the same, how time runs across absences, and what a screenshot holds. The Drive
 * fixture writes a package with a single small scene, starts it, and adds a behaviour that throws
 * or quits at a key press. Several expected messages, positions and pixels follow from the layout
 * in kStage, so changing the stage means working them out again.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/graphics/bitmap.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "support/game_test.h"

namespace glitzway::drive {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Causes trouble on demand. Space throws out of a frame, which must surface as the script's own
// failure, and the release of Escape quits, which lets "key back" end the game in the restart
// test.
class Mischief : public Behaviour {
public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Space)) throw std::runtime_error("ouch");
        if (Input::GetKeyUp(KeyCode::Escape)) Application::Quit();
    }
};

// Sheet is the last child of the canvas, so it covers the others once Open has activated it. Later
// and Grey are two ways for a button to refuse a tap, one disabled and one not interactable. The
// label of Open is split over two lines, yet scripts name it with a space.
constexpr char kStage[] = R"json({"objects": {
    "Camera": {"Camera": {"clear": "Color", "background": "#FF0000"}},
    "Ahead": {"position": [0, 0, 5]},
    "Behind": {"position": [0, 0, -5]},
    "Canvas": {"Canvas": {}, "children": {
        "Open": {"Rect": {"at": [0, 600], "size": [400, 100]}, "Image": {"sprite": "UI/Round"}, "Button": {"onClick": "Sheet.SetActive(true)"},
                 "children": {"Label": {"Text": {"text": "Open\nsesame"}}}},
        "Later": {"Rect": {"at": [0, 300], "size": [400, 100]}, "Image": {}, "Button": {"enabled": false}},
        "Grey": {"Rect": {"at": [0, -300], "size": [400, 100]}, "Image": {}, "Button": {"interactable": false}},
        "Sheet": {"active": false, "Image": {}, "children": {
            "Name": {"Rect": {"size": [400, 100]}, "Image": {}, "InputField": {"label": "Label"},
                     "children": {"Label": {"Text": {}}}}}}}}}})json";

/// The drive tool on a stage of its own, in a package that has none of the game's scenes.
class Drive : public tests::GameTest {
protected:
    Drive() {
        const std::filesystem::path package = dataFolder / "package";
        WriteFileAtomically(package / "project.json", R"({"productName": "Stage", "scenes": ["Stage"]})");
        WriteFileAtomically(package / "scenes/Stage.json", kStage);
        // Links in the rest of the built package. The two files above must be written first: names
        // that already exist are skipped, which keeps the stage's own project and scenes in place.
        for (const auto& built : std::filesystem::directory_iterator(options.engine.packageFolder)) {
            const std::filesystem::path link = package / built.path().filename();
            if (!std::filesystem::exists(link)) std::filesystem::create_symlink(built, link);
        }
        // Changed after the loop has read the old folder and before Play starts the game from the
        // new one.
        options.engine.packageFolder = package;
        Play("wait-scene Stage");
        GameObject::Create("Mischief")->AddComponent<Mischief>();
    }
};

TEST_F(Drive, TapsWhatItSeesAndTypesIntoAField) {
    Play("tap Ahead\npicture Canvas UI/Round");
    // Ahead lies straight in front of the camera, so it shows at the middle of the 540 by 960
    // screen: 540 / 2 = 270 and 960 / 2 = 480.
    EXPECT_EQ(Input::pointerPosition(), Vec2(270, 480));

    // A bare # begins a comment, while the quoted one is typed. The keys H, #, x and backspace
    // leave "H#" in the field.
    EXPECT_EQ(Play("tap open sesame  # any case\n tap Sheet/Name\n key H\n key \"#\"\n key x\n key backspace\n texts"),
              "scene Stage\n  Open sesame\n  H#\n");
}

TEST_F(Drive, FailsAtTheLineThatAPlayerCouldNotCarryOut) {
    // The cases share one running stage, so their order matters. "tap Ahead" works on a fresh
    // stage, as the first test shows, and is covered here because the case with two taps on Open
    // has left the sheet showing.
    const std::pair<const char*, const char*> cases[] = {
        // A tap that its control swallows would pass for one that did something.
        {"tap Later", "script:1: tap Later: nothing takes it: Canvas/Later takes no taps now"},
        {"tap Grey", "nothing takes it: Canvas/Grey takes no taps now"},
        {"step 1\n\ntap Name", "script:3: tap Name: it is hidden"},
        {"tap Behind", "it is hidden"},
        {"tap Nobody", "no such"},
        {"tap Open\ntap Open", "script:2: tap Open: it is covered by Canvas/Sheet"},
        {"tap Ahead", "it is covered"},
        {"wait-text Never", "waited in vain"},
        // What is hidden draws nothing, and the sheet's pictures are hidden.
        {"picture Canvas Icons/Coin", "in sight, Canvas/Open draws UI/Round; none draws Icons/Coin"},
        {"picture Sheet UI/Round", "nothing of it is in sight; none draws UI/Round"},
        {"step 1 2", "'2' is too much"},
        {"key space", "ouch"},
        {"show Nothing", "script:1: show Nothing: there is no such scene or template"},
        {"show DailyRewardPanel", "there is no such scene or template: did you mean DailyReward/DailyRewardPanel?"},
    };
    for (const auto& [script, failure] : cases) {
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<std::runtime_error>(HasSubstr(failure)));
    }
}

TEST_F(Drive, KeepsItsCalendarGoingThroughAbsencesAndARestart) {
    const DateTime start = Time::utcNow();
    EXPECT_THAT(Play("step 60\nskip 2\nfocus off\nstep 60\nfocus on\nkey back"), HasSubstr("starts again"));

    // So small a frame count shows that the game really began anew, while the calendar below
    // carries on.
    EXPECT_LT(Time::frameCount(), 3);
    // Sixty frames make 1 second, the skip 2 hours, and the sixty frames without focus 1 more
    // second: 1 + 7200 + 1 = 7202.
    EXPECT_NEAR((Time::utcNow() - start).totalSeconds(), 7202, 0.1);
}

TEST_F(Drive, DrawsWithNoDisplay) {
    Play("shot " + (dataFolder / "frame.png").string());

    const Bitmap frame = Bitmap::Decode(ReadFile(dataFolder / "frame.png").value()).value();
    ASSERT_EQ(PixelSize(frame.width, frame.height), PixelSize(540, 960));
    // The two points mirror each other about the middle row, 480 - 300 = 180 and 480 + 300 = 780,
    // so a picture that came out upside down would fail both checks.
    EXPECT_EQ(frame.At(180, 180), (Pixel{255, 0, 0}));
    EXPECT_EQ(frame.At(180, 780), Pixel());
}

}  // namespace
}  // namespace glitzway::drive
