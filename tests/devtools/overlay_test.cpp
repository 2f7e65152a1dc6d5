#include <gmock/gmock.h>

#include "data/clock/server_time.h"
#include "data/settings/settings_state_model.h"
#include "devtools/overlay/debug_log.h"
#include "devtools/overlay/debug_panel.h"
#include "devtools/overlay/developer_tools.h"
#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "presentation/debug/test_suite_view.h"
#include "support/engine_test.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::tests {
namespace {

using devtools::DebugPanel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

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
        EXPECT_THAT(url, AllOf(HasSubstr("a%20b%2Bc"), Not(HasSubstr("+")))) << url;
    }
}

TEST(DebugLog, KeepsTheStartOfALongLogAndSeesEveryLineOnce) {
    devtools::DebugLogBuffer buffer;
    buffer.Append(std::string(devtools::DebugLogBuffer::kMaxCharacters, 'a'));
    buffer.Append("next");
    std::string expected(devtools::DebugLogBuffer::kKeptCharacters, 'a');
    expected.append("next\n");
    EXPECT_EQ(buffer.text(), expected);

    std::vector<std::string> console;
    engine::Console().SetHandler([&](engine::LogLevel, std::string_view line) { console.emplace_back(line); });
    std::vector<std::string> first, second;
    devtools::DebugPanelLogger outer;
    outer.OnLogEvent() += [&](engine::LogLevel, const std::string& line) { first.push_back(line); };
    devtools::DebugPanelLogger inner;
    inner.OnLogEvent() += [&](engine::LogLevel, const std::string& line) { second.push_back(line); };
    engine::Console().Write(engine::LogLevel::Info, "hello");
    engine::Console().Write(engine::LogLevel::Exception, "boom");
    EXPECT_THAT(console, ElementsAre("hello", "boom"));
    EXPECT_THAT(first, ElementsAre("hello"));
    EXPECT_THAT(second, ElementsAre("hello"));
    engine::Console().SetHandler(nullptr);
}

class Overlay : public GameTest {
protected:
    static engine::Ref<DebugPanel> AnyPanel() {
        const auto panels = engine::FindObjectsOfType<DebugPanel>(engine::Search::IncludeInactive);
        return panels.empty() ? nullptr : panels.front();
    }

    void Boot(bool development) {
        options.engine.development = development;
        ComeBackWithACharacter();
        Play("wait-scene Map\nstep 60");
    }
};

TEST_F(Overlay, IsThereOnlyInADevelopmentBuild) {
    Boot(false);
    EXPECT_FALSE(engine::FindObjectOfType<devtools::DebugCanvas>());
    EXPECT_FALSE(AnyPanel());
}

using FpsLabel = EngineTest;

TEST_F(FpsLabel, CountsFramesByTheRealClockSoThatAPausedGameReadsNought) {
    const engine::Ref<engine::GameObject> label = engine::GameObject::Create("Fps");
    label->AddComponent<engine::Text>();
    label->AddComponent<devtools::FpsCounterTxt>();
    for (auto [scale, shown] : {std::pair{1.f, "60.00 FPS"}, {0.f, "0.00 FPS"}}) {
        engine::Time::SetTimeScale(scale);
        Step(70);
        EXPECT_EQ(label->GetComponent<engine::Text>()->text(), shown);
    }
}

TEST_F(Overlay, OpensASuitesListUnderThePanel) {
    Boot(true);
    struct OneTest : presentation::TestSuite {
        void AddTests() override {
            AddTest(
                [](presentation::TestResultCallback done) {
                    done({presentation::TestCaseResultCode::Success, ""});
                },
                "Try me", "");
        }
    };
    AnyPanel()->LoadModalWithTestSuite<OneTest>(presentation::TestSuiteView::kTemplate);
    EXPECT_THAT(Play("step 30\ntexts"), HasSubstr("Try me"));
}

TEST_F(Overlay, SkipsTimeAndTurnsAdvertsOffFromItsPanel) {
    Boot(true);
    const auto panel = AnyPanel();
    ASSERT_TRUE(panel);
    const auto clock = Fetch<data::ServerTime>();
    const engine::DateTime before = clock->GetLocalTime();
    panel->OnSkipTime("Hour");
    panel->OnSkipTime("Hour");
    panel->OnSkipTime("Week");
    EXPECT_NEAR((clock->GetLocalTime() - before).totalSeconds(), 2 * 3600, 5);

    const auto settings = Fetch<data::SettingsStateModel>();
    ASSERT_TRUE(settings->ShowingAds());
    Play("tap DebugCanvas/Toggle\nstep 30\ntap Framework panel\nstep 30\ntap Panel/Card/NoAds\nstep 10");
    EXPECT_FALSE(settings->ShowingAds());
    const engine::Ref<engine::Transform> toggle = panel->gameObject().transform().Find("Card/NoAds");
    EXPECT_TRUE(toggle->gameObject().GetComponent<engine::Toggle>()->isOn());
}

}  // namespace
}  // namespace glitzway::tests
