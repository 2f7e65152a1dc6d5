/*
 * Checks the developer overlay from both sides: a shipped build must hold none of its tools and
 * ignore the cheat keys, while a development build carries them and their controls must work. The
 * first two tests try the mail address and the log classes with no game running, and a third needs
 * just the bare engine for the frame counter. The others use the Overlay fixture, which sets
 * options.engine.development, starts a game with a returning character and drives it by the script
 * text given to Play. PressEveryCheatKey and DeveloperToolsAround serve both kinds of build, so
 * the same keys and the same search must give opposite answers.
 */
#include <gmock/gmock.h>

#include "data/clock/server_time.h"
#include "data/settings/settings_state_model.h"
#include "devtools/game/debug_level_stats.h"
#include "devtools/game/fame_test.h"
#include "devtools/game/game_debug_page.h"
#include "devtools/game/map_cheats.h"
#include "devtools/overlay/debug_log.h"
#include "devtools/overlay/debug_panel.h"
#include "devtools/overlay/developer_tools.h"
#include "engine/base/application.h"
#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/toggle.h"
#include "presentation/debug/debug_loading_view.h"
#include "presentation/debug/test_suite_view.h"
#include "runner/objective/objective.h"
#include "runner/powerups/powerup_manager.h"
#include "runner/runtime/game_runtime.h"
#include "support/engine_test.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::tests {
namespace {

using devtools::DebugPanel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The builder adds one ? and one & of its own. The second address brings one of each as well, so
// leaving either unescaped would raise its count to 2. Of the two @ signs in that address the last
// stays bare and the earlier one becomes %40.
TEST(DeviceLogMail, EscapesTheServersAddressSoThatItCanAddNothingToTheMail) {
    struct Case {
        const char* address;
        const char* begins;
    };
    for (const Case& c :
         {Case{"ops@example.org", "mailto:ops@example.org?subject=Glitzway%20-%20Device%20log&body="},
          {"a@b.org?bcc=spy@example.org&body=x#", "mailto:a%40b.org%3Fbcc%3Dspy@example.org%26body%3Dx%23?"},
          {"no address", "mailto:no%20address?"}}) {
        const std::string url = devtools::DeviceLogMailUrl(c.address, "Glitzway", "a b+c");
        EXPECT_TRUE(url.starts_with(c.begins)) << url;
        EXPECT_EQ(std::ranges::count(url, '?'), 1) << url;
        EXPECT_EQ(std::ranges::count(url, '&'), 1) << url;
        // The body "a b+c" must arrive as a%20b%2Bc. A bare + is refused because some readers of a
        // query take it for a space.
        EXPECT_THAT(url, AllOf(HasSubstr("a%20b%2Bc"), Not(HasSubstr("+")))) << url;
    }
}

TEST(DebugLog, KeepsTheStartOfALongLogAndSeesEveryLineOnce) {
    devtools::DebugLogBuffer buffer;
    // One line as long as the limit, then a short one: the text is cut back to its first
    // kKeptCharacters. The cut also takes the long line's own line break, which is why "next"
    // follows the last a directly.
    buffer.Append(std::string(devtools::DebugLogBuffer::kMaxCharacters, 'a'));
    buffer.Append("next");
    std::string expected(devtools::DebugLogBuffer::kKeptCharacters, 'a');
    expected.append("next\n");
    EXPECT_EQ(buffer.text(), expected);

    std::vector<std::string> console;
    engine::Console().SetHandler([&](engine::LogLevel, std::string_view line) { console.emplace_back(line); });
    std::vector<std::string> first, second;
    // Two loggers live at the same time over a plain handler. If one passed a line on twice, or
    // kept it from the others, one of the three lists would differ.
    devtools::DebugPanelLogger outer;
    outer.OnLogEvent() += [&](engine::LogLevel, const std::string& line) { first.push_back(line); };
    devtools::DebugPanelLogger inner;
    inner.OnLogEvent() += [&](engine::LogLevel, const std::string& line) { second.push_back(line); };
    engine::Console().Write(engine::LogLevel::Info, "hello");
    // An exception reaches the plain handler but raises no event on the loggers, so both of their
    // lists stay at one line.
    engine::Console().Write(engine::LogLevel::Exception, "boom");
    EXPECT_THAT(console, ElementsAre("hello", "boom"));
    EXPECT_THAT(first, ElementsAre("hello"));
    EXPECT_THAT(second, ElementsAre("hello"));
    // The handler refers to the local vector console, so it must not stay installed after the test
    // ends.
    engine::Console().SetHandler(nullptr);
}

class Overlay : public GameTest {
protected:
    // Looks among inactive objects too, since a closed panel would otherwise not be found. Gives
    // null when the build has no panel, so a caller that needs one should check first.
    static engine::Ref<DebugPanel> AnyPanel() {
        const auto panels = engine::FindObjectsOfType<DebugPanel>(engine::Search::IncludeInactive);
        return panels.empty() ? nullptr : panels.front();
    }

    /// Presses the run's power-up and star keys, the fame keys and the console's during a run of the second level, and
    /// answers how many power-ups and stars came of it.
    int PressEveryCheatKey() {
        // The level's tip holds the run until it is read.
        Play("wait-text Got it!\ntap Got it!\nstep 300");
        for (const char* key : {"1", "2", "3", "4", "5", "6", "keypad 1", "keypad 3", "u", "c", "q", "t"}) {
            Play(fmt::format("key {}", key));
        }
        // Gives the last key a few frames to take effect before anything is counted.
        Play("step 5");
        const auto powerups = engine::FindObjectOfType<runner::PowerupManager>();
        // Stars and running power-ups go into one sum, so zero shows that neither kind of cheat
        // worked. Two stars and an active magnet would give 3.
        int effects = runner::GameRuntime::Runtime->currentObjective().stars();
        for (const runner::PowerupType type :
             {runner::PowerupType::BUBBLE, runner::PowerupType::FAME_BOOST, runner::PowerupType::SUPER_COSTUME,
              runner::PowerupType::DOUBLE_STARS, runner::PowerupType::MAGNET, runner::PowerupType::SHOES}) {
            // IsActive adds 1 for a power-up that is running and 0 for one that is not.
            effects += powerups->IsActive(type);
        }
        return effects;
    }

    // Sets the kind of build first, because the game is started by the next call. The sixty
    // further frames on the map are one second.
    void Boot(bool development) {
        options.engine.development = development;
        ComeBackWithACharacter();
        Play("wait-scene Map\nstep 60");
    }
};

/// Whatever a development build adds, anywhere, hidden or not.
std::vector<std::string> DeveloperToolsAround() {
    std::vector<std::string> found;
    // The type appears in no argument, so it cannot be deduced, and the calls below have to spell
    // out operator(). A name is added once however many objects of its type exist, and in the
    // order of the calls, which is the order the expected lists must follow.
    const auto look = [&]<class T>(std::string_view name) {
        if (!engine::FindObjectsOfType<T>(engine::Search::IncludeInactive).empty()) found.emplace_back(name);
    };
    look.operator()<devtools::DebugCanvas>("DebugCanvas");
    look.operator()<devtools::DebugPanel>("DebugPanel");
    look.operator()<devtools::GameDebugPage>("GameDebugPage");
    look.operator()<devtools::MapCheatManager>("MapCheatManager");
    look.operator()<devtools::FameTest>("FameTest");
    look.operator()<devtools::DebugLevelStats>("DebugLevelStats");
    look.operator()<devtools::ConsoleZefo>("ConsoleZefo");
    look.operator()<presentation::TestSuiteView>("TestSuiteView");
    return found;
}

TEST_F(Overlay, NeitherItNorACheatKeyReachesAPlayerOfTheShippedGame) {
    options.engine.development = false;
    ComeBackWithACharacter();
    OpenLevel(2);
    EXPECT_EQ(PressEveryCheatKey(), 0);
    EXPECT_THAT(DeveloperToolsAround(), ElementsAre());
    // A key that changed nothing but the speed of the game would leave the count above at zero, so
    // the time scale is checked separately.
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(Overlay, ADevelopmentBuildHasItOverEveryScene) {
    options.engine.development = true;
    ComeBackWithACharacter();
    OpenLevel(2);
    EXPECT_GT(PressEveryCheatKey(), 0);
    // Waiting for a text of the panel shows that the toggle really opened it.
    Play("tap DebugCanvas/Toggle\nwait-text Current Speed:");
    // TestSuiteView is not expected here, though it is searched for: a suite's list exists only
    // after something opens it, as a later test does.
    EXPECT_THAT(DeveloperToolsAround(), ElementsAre("DebugCanvas", "DebugPanel", "GameDebugPage", "MapCheatManager",
                                                    "FameTest", "DebugLevelStats", "ConsoleZefo"));
}

using FpsLabel = EngineTest;

TEST_F(FpsLabel, CountsFramesByTheRealClockSoThatAPausedGameReadsNought) {
    const engine::Ref<engine::GameObject> label = engine::GameObject::Create("Fps");
    label->AddComponent<engine::Text>();
    label->AddComponent<devtools::FpsCounterTxt>();
    // One label goes through both passes, so the second also shows that the old 60.00 gets
    // replaced. Seventy frames are a little more than a second, which leaves the label time to be
    // rewritten after the scale changes.
    for (auto [scale, shown] : {std::pair{1.f, "60.00 FPS"}, {0.f, "0.00 FPS"}}) {
        engine::Time::SetTimeScale(scale);
        Step(70);
        EXPECT_EQ(label->GetComponent<engine::Text>()->text(), shown);
    }
}

TEST_F(Overlay, OpensASuitesListUnderThePanelThatTheBackKeyOrItsCloseTakesAway) {
    Boot(true);
    // A suite with a single test, which is never run here. Its title "Try me" is what shows that
    // the list has been filled.
    struct OneTest : presentation::TestSuite {
        void AddTests() override {
            AddTest(
                [](presentation::TestResultCallback done) {
                    done({presentation::TestCaseResultCode::Success, ""});
                },
                "Try me", "");
        }
    };
    // Counts inactive lists as well, so a way of leaving that merely hid the list would fail the
    // check for zero.
    const auto lists = [] {
        return engine::FindObjectsOfType<presentation::TestSuiteView>(engine::Search::IncludeInactive).size();
    };
    Play("tap DebugCanvas/Toggle\nstep 20\ntap Framework panel\nstep 30");
    // Each way of leaving gets a freshly loaded list, while the panel below stays open from one
    // pass to the next.
    for (const char* leave : {"key back", "tap DebugTestSuite/Panel/Close"}) {
        AnyPanel()->LoadModalWithTestSuite<OneTest>(presentation::TestSuiteView::kTemplate);
        EXPECT_THAT(Play("step 30\ntexts"), HasSubstr("Try me"));
        Play(fmt::format("{}\nstep 10", leave));
        EXPECT_EQ(lists(), 0u) << leave;
        // The back key went to the list alone.
        EXPECT_TRUE(AnyPanel()->gameObject().activeInHierarchy()) << leave;
    }
}

TEST_F(Overlay, SkipsTimeAndTurnsAdvertsOffFromItsPanel) {
    Boot(true);
    const auto panel = AnyPanel();
    ASSERT_TRUE(panel);
    const auto clock = Fetch<data::ServerTime>();
    const engine::DateTime before = clock->GetLocalTime();
    panel->OnSkipTime("Hour");
    panel->OnSkipTime("Hour");
    // "Week" is expected to change nothing: the two hours make 2 * 3600 = 7200 seconds, and a week
    // would add 604800. The tolerance of five seconds covers time that passes between the two
    // readings.
    panel->OnSkipTime("Week");
    EXPECT_NEAR((clock->GetLocalTime() - before).totalSeconds(), 2 * 3600, 5);

    const auto settings = Fetch<data::SettingsStateModel>();
    // Adverts must be on at the start, or the later check that they are off would pass without the
    // tap having done anything.
    ASSERT_TRUE(settings->ShowingAds());
    Play("tap DebugCanvas/Toggle\nstep 30\ntap Framework panel\nstep 30\ntap Panel/Card/NoAds\nstep 10");
    EXPECT_FALSE(settings->ShowingAds());
    // The setting and the switch on screen are checked separately, since either could change
    // without the other.
    const engine::Ref<engine::Transform> toggle = panel->gameObject().transform().Find("Card/NoAds");
    EXPECT_TRUE(toggle->gameObject().GetComponent<engine::Toggle>()->isOn());
}

TEST_F(Overlay, MailsItsOwnEmptyLogAndTrimsATypedPlayerId) {
    Boot(true);
    std::vector<std::string> opened;
    // Collects the addresses the game asks to open, so the mail can be read here as plain text.
    engine::Application::events().urlOpened += [&](const std::string& url) { opened.push_back(url); };
    engine::LogInfo("a line that only the log view keeps");
    AnyPanel()->ReportLog();
    ASSERT_EQ(opened.size(), 1u);
    // Between the two rows of dashes there are just two line breaks, written %0A%0A. The line
    // logged a moment ago must therefore not have found its way into the mail.
    EXPECT_THAT(opened[0], HasSubstr("Device%20log%3A%20%0A%0A------------------%0A%0A------------------"));

    const auto canvas = engine::FindObjectOfType<devtools::DebugCanvas>();
    const auto input =
        canvas->gameObject().transform().Find("Panel/Card/SwitchTo")->gameObject().GetComponent<engine::InputField>();
    // The typed text has two spaces before the number and one after it. The trimmed "42" must be
    // written back to the field as well as being used for the switch.
    input->SetText("  42 ");
    canvas->SelectPlayerId();
    EXPECT_EQ(input->text(), "42");
    EXPECT_THAT(Log(), HasSubstr("Debug - set player ID to 42"));
}

TEST_F(Overlay, BringsALoadingLogOfTheWarningsAndErrorsFromThenOn) {
    Boot(true);
    // Both lines are written before the test asks for the view, so the view has to bring what was
    // logged earlier in the session. The ordinary line is there to show that it gets left out.
    engine::LogInfo("an ordinary line");
    engine::LogWarning("a line worth a look");
    const auto console = presentation::DebugLoadingView::Instance();
    ASSERT_TRUE(console);
    EXPECT_THAT(console->CurrentDebugData(),
                AllOf(HasSubstr("<color=#FFEB04>a line worth a look</color>"), Not(HasSubstr("an ordinary line"))));
    // Having the line in the data is not enough; it must also come up on screen through the button
    // in the panel.
    Play("tap DebugCanvas/Toggle\nstep 20\ntap Framework panel\nstep 20\ntap Loading log\nstep 40");
    EXPECT_THAT(Play("texts"), HasSubstr("a line worth a look"));
}

}  // namespace
}  // namespace glitzway::tests
