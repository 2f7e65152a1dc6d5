/*
 * Checks the services of the bridge in both directions: what the manager and its services send to
 * Java, and what the hub makes of messages coming back. Most tests begin with Launch, which leaves
 * the SDK running and the lists empty; those about starting use PowerOn and call Setup themselves.
 * Calls are compared as whole lines, so a change in the order or the shape of the JSON shows up.
 * Several tests feed bad input and expect a default, an exception or a log line.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bridge_fixture.h"
#include "engine/java/java.h"
#include "engine/scene/messages.h"
#include "engine/storage/preferences.h"
#include "monetization/bridge/hub/engine_sync_delegate.h"
#include "monetization/bridge/startup/permissions.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::tests {
namespace {

using namespace engine;
using namespace monetization;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Bridge = BridgeTest;

TEST_F(Bridge, RegistersItsDelegatesBeforeItStartsTheSdkAndSetsUpOnce) {
    PowerOn();
    EXPECT_FALSE(Manager().GetBilling());
    // Asking for a service too early gives an empty result and a log line, not a crash.
    EXPECT_EQ(Logged("ovra setup was not finished yet"), 1);

    ASSERT_TRUE(Manager().Setup("fr", "{}"));
    Lines calls = TakeCalls();
    // Getters only fetch objects on the way. Without them the list shows the order that matters:
    // each delegate is set before engineStart, so the SDK can call back from its first moment.
    std::erase_if(calls, [](const std::string& call) { return call.starts_with("get"); });
    EXPECT_THAT(calls, ElementsAre("setInAppDelegate(InAppDelegate)", StartsWith("setConfigurationDelegate"),
                                   StartsWith("setAnalyticsDelegate"), StartsWith("setLocationMgrDelegate"),
                                   StartsWith("setWebViewDelegate"), StartsWith("setRewardedAdsDelegate"),
                                   StartsWith("setEngineSyncDelegate"),
                                   R"(engineStart("{}", android.app.Activity, "fr", StartupDelegate))",
                                   R"(registerOvraEventSystemSceneObjectListener("OvraEventSystem"))", "onResume()",
                                   "ordinal()", "clearAllBreadCrumbs()", StartsWith("addBreadCrumb(\"1.0 Glitzway")));

    // A second Setup reports success but sends nothing, as the next list holds only the level
    // report.
    EXPECT_TRUE(Manager().Setup());
    Manager().ReportLevel(7);
    EXPECT_THAT(TakeCalls(), ElementsAre("reportLevel(7)"));
    EXPECT_FALSE(Manager().GetBannersService());
}

TEST_F(Bridge, AnswersDefaultsWhenTheSdkDidNotStart) {
    PowerOn();
    // Without this class the startup delegate cannot be made, so Setup fails while the rest of the
    // bridge stays usable.
    Java::RemoveClass("com.norvik.ovrabase.engine.EngineStartupDelegate");
    EXPECT_FALSE(Manager().Setup());
    EXPECT_EQ(Logged("NULL Startup delegate"), 1);

    Manager().PurchaseAd();
    // Each service still exists and answers with a neutral value, such as 0 shown, age -1 or
    // consent UNKNOWN, so callers need no check of their own.
    EXPECT_EQ(Manager().GetLocationManagerService()->Show("moreApps"), 0);
    EXPECT_FALSE(Manager().GetRewardedAdsService()->ShowAd());
    EXPECT_FALSE(Manager().OnBackPressed());
    EXPECT_EQ(Manager().GetAudience()->GetAge(), -1);
    EXPECT_EQ(Manager().GetConsentService()->GetConsent(), ConsentType::UNKNOWN);
    EXPECT_EQ(Manager().GetAppLifecycleManager()->OnResume(), AppLifeCycleResumeState::ALCRS_RESUME);

    Manager().GetAnalyticsService()->LogEvent(4, "transaction", {{"a", 1}, {"transactionReceipt", "secret"}}, false);
    // The unsent event is logged with its receipt masked, while the other parameters stay
    // readable.
    EXPECT_EQ(Logged(R"(Event was not sent: transaction -> {"a":1,"transactionReceipt":"***"})"), 1);
    Manager().GetAnalyticsService()->EndLogEvent("quiz", TextMap{{"a", "1"}, {"b\"", "2"}});
    // The quote inside the key b" is escaped, which keeps the logged text valid JSON.
    EXPECT_EQ(Logged(R"(quiz -> {"a" : "1","b\"" : "2"})"), 1);
}

// An absence of one minute is a plain resume and one of ten minutes is a new session. The handler
// calls AppIsReady on every resume, but "ready" is heard just twice: at the start and after the
// long absence.
TEST_F(Bridge, AnnouncesOneSessionAtTheStartAndOneAfterALongAbsence) {
    PowerOn();
    Lines heard;
    Hub().onOvraReady += [&] { heard.push_back("ready"); };
    Hub().onResumeEvent += [&](AppLifeCycleResumeState state) {
        heard.push_back(EnumName(state));
        Manager().AppIsReady();
    };
    Manager().Setup();
    Manager().AppIsReady();
    Step(3);
    for (double minutes : {1, 10}) {
        TakeCalls();
        // Pausing, moving the clock and resuming imitate a player who leaves the app. The time
        // must pass while the engine is paused to count as absence.
        runningEngine->SetPaused(true);
        Time::Skip(TimeSpan::FromMinutes(minutes));
        runningEngine->SetPaused(false);
        Step(3);
        EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"onPaused()", "onStop()", "onStart()", "onResume()"}));
    }
    EXPECT_THAT(heard, ElementsAre("ready", "ALCRS_NEW_SESSION", "ALCRS_RESUME", "ALCRS_NEW_SESSION", "ready"));
}

TEST_F(Bridge, DecodesMalformedCallbacksToDefaults) {
    Launch();
    // Text that is no JSON becomes ErrorLocation with 0. A field of the wrong type falls back
    // alone: location 5 becomes empty while attributes 2 is kept, and attributes "3" becomes 0
    // while x is kept. An empty object leaves both texts empty, hence the two spaces after
    // "failed".
    for (auto [handler, text, event] : {std::tuple{"OnLocationLoaded", "<html>", "loaded ErrorLocation 0"},
                                        {"OnLocationLoaded", R"({"location": 5, "attributes": 2})", "loaded  2"},
                                        {"OnShownFailed", R"({"location": "x", "attributes": "3"})", "not shown x 0"},
                                        {"OnLocationFailed", "{}", "failed  "}}) {
        PostMessage("OvraEventSystem", handler, std::string(text));
        Step();
        EXPECT_THAT(TakeEvents(), ElementsAre(event)) << text;
    }
    EXPECT_EQ(Logged("Didn't manage to convert from json string <html>"), 1);

    // Here a default would mislead the listener, so a message without its reason is dropped and
    // logged, and the handler must not run.
    Hub().OnCDPStoreChangeEvent += [](const Lines&, CDPReason) { FAIL() << "the reason is missing"; };
    Hub().Receive("OnCDPStoreChange", R"({"keysChanged": "a;b"})");
    EXPECT_EQ(Logged("OnCDPStoreChange cannot use the message"), 1);

    std::vector<bool> granted;
    Hub().OnRequestPermissionsResultEvent += [&](const Lines&, const std::vector<bool>& flags) { granted = flags; };
    // Only a form of "true" grants, so "maybe" counts as refused. The last name has no flag after
    // it and is left out, which makes three flags from seven pieces.
    Hub().Receive("OnPermissionsRequestResult", "a;true;b;False;c;maybe;odd");
    EXPECT_THAT(granted, ElementsAre(true, false, false));
}

TEST_F(Bridge, AnswersTheSdksQuestionsAtOnce) {
    Launch();
    // Stands in for the SDK calling through the delegate and waiting for the result. A missing
    // answer is turned into the word null so that it can be compared with the others.
    auto ask = [proxy = EngineSyncDelegate::Create()](const char* handler, const char* message) {
        return proxy.Call<JavaText>("sendSyncMessageWithReturn", handler, message).value_or("null");
    };
    // Nobody has set a handler yet, so the question gets no answer.
    EXPECT_EQ(ask("OnIsReadyForSale", R"({"productId": "p"})"), "null");

    Hub().onGetSceneName = [] { return "Map"; };
    Hub().onGetCurrencyBalance = [](const std::string&) { return 150; };
    Hub().onIsReadyForStoreSale = [](const std::string& id) { return id == "p"; };
    // An exception must not travel back into Java. It ends here as a null answer and a log line.
    Hub().onGetPriceString = [](const std::string&) -> JavaText { throw std::runtime_error("no prices"); };
    Hub().onOvraReady += [] { FAIL() << "that handler takes messages only"; };
    // Values go back as text, so 150 becomes "150" and true becomes "True". The amount "2" is read
    // as a whole number and gets an answer, while "2.5" cannot be and gets none. Names that exist
    // only as plain messages are treated like unknown ones.
    for (auto [handler, message, answer] :
         {std::tuple{"OnGetSceneName", "", R"({"sceneName":"Map"})"},
          {"OnGetCurrencyBalance", R"({"currencyId": "SOFT"})", R"({"currencyBalance":"150"})"},
          {"OnIsReadyForSale", R"({"productId": "p"})", R"({"result":"True"})"},
          {"OnIsReadyForSale", R"({"itemId": "i", "amount": "2", "currencyId": "c"})", R"({"result":"False"})"},
          {"OnIsReadyForSale", R"({"itemId": "i", "amount": "2.5", "currencyId": "c"})", "null"},
          {"OnGetPriceString", R"({"productId": "p"})", "null"},
          {"OnOVRAReady", "", "null"},
          {"NoSuchHandler", "", "null"}}) {
        EXPECT_EQ(ask(handler, message), answer) << handler << message;
    }
    EXPECT_EQ(Logged("invocation failed. Exception - no prices"), 1);
}

// Parameters keep a fixed order and the number in front tells the kinds apart: a plain event goes
// out with 3L, transactions and missions with 4L.
TEST_F(Bridge, SendsAnalyticsEventsInTheirFixedShapes) {
    Launch();
    IOvraAnalytics& analytics = *Manager().GetAnalyticsService();
    analytics.LogEvent("opened", {{"from", "map"}}, true);
    // Nothing but the receipt is given, so the name, the type and the two empty product lists come
    // from defaults.
    analytics.LogTransaction(std::nullopt, nullptr, nullptr, {{"transactionReceipt", "secret"}});
    analytics.MissionStarted(7, "Run", "main", {{"try", 2}});
    // The extras set by MissionStarted stay on until the mission ends. They are removed after the
    // completed event, so that event still goes out with them in place.
    analytics.MissionComplete(nullptr);
    EXPECT_THAT(
        TakeCalls(),
        ElementsAre(R"(logEvent(3L, "opened", {"from":"map"}, true))",
                    R"(logEvent(4L, "transaction", {"transactionName":"transaction","transactionType":"PURCHASE",)"
                    R"("productsReceived":{},"productsSpent":{},"transactionReceipt":"secret"}, false, true))",
                    R"(addExtras({"missionID":"7","missionName":"Run","missionType":"main"}))",
                    R"(logEvent(4L, "missionStarted", {"missionID":"7","missionName":"Run","missionType":"main",)"
                    R"("try":2,"isTutorial":false}, false, false))",
                    R"(logEvent(4L, "missionCompleted", {"isTutorial":false}, false, false))",
                    R"(removeExtras("missionID;missionName;missionType"))"));
    // The receipt reaches the SDK in full, but must never appear in the log.
    EXPECT_EQ(Logged("secret"), 0);

    // A parameter named stepType makes the call throw before anything is sent, so no half-built
    // event reaches the SDK.
    EXPECT_THROW(analytics.TutorialStep(true, 1, "swipes", "left", {{"stepType", "again"}}), std::invalid_argument);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Bridge, CountsMoneyExactlyInMinorUnits) {
    auto units = [](const char* amount, const char* code) {
        return IOvraAnalytics::generateRealCurrency(amount, code)["realCurrencyAmount"].get<int>();
    };
    // The currency decides how many decimals count: 19.99 dollars are 1999 cents, yen have none,
    // and 1.5 dinars are 1500. Extra digits are cut towards zero, so -.999 euros give -99 and not
    // -100. An unknown code gives 0.
    for (auto [amount, code, expected] : {std::tuple{"19.99", "USD", 1999},
                                          {"500", "JPY", 500},
                                          {"1.5", "KWD", 1500},
                                          {"-.999", "EUR", -99},
                                          {"2.5", "XAU", 2},
                                          {"4.99", "???", 0}}) {
        EXPECT_EQ(units(amount, code), expected) << amount << code;
    }
    // These are refused, not guessed at. The last is well formed, but 30000000 dollars are
    // 3000000000 cents, more than a 32-bit integer holds.
    for (const char* amount : {"", ".", "$4.99", "4,99", "1.2.3", "30000000"}) EXPECT_ANY_THROW(units(amount, "USD"));
    // Parsing and printing must give back the same text, including the sign of an amount between 0
    // and -1.
    for (const char* amount : {"0", "-0.05", "19.99", "500"}) EXPECT_EQ(Decimal::Parse(amount)->ToString(), amount);
}

TEST_F(Bridge, PassesOnConsentAudienceAttributionAndPermissions) {
    Launch();
    const auto consent = Manager().GetConsentService();
    // The privacy option appears only after a consent has been stored.
    EXPECT_FALSE(consent->ShouldShowPrivacyPolicyOption());
    consent->SetConsent(ConsentType::NPA);
    EXPECT_TRUE(consent->ShouldShowPrivacyPolicyOption());
    consent->ShowPrivacySettings();
    // The choice is made on the screen that ShowPrivacySettings opens, and is read back through
    // the same service.
    Tap("Personalised");
    EXPECT_EQ(consent->GetConsent(), ConsentType::PA);
    EXPECT_EQ(Manager().GetAudience()->GetAudienceMode(), OVRAAudienceMode::MIXED_UNKNOWN);

    TakeCalls();
    Manager().GetAppsFlyerService()->ReportPurchase("4.99", "USD");
    EXPECT_EQ(Manager().GetExternalConfiguration()->GetExperimentGroup(), std::nullopt);
    EXPECT_THAT(TakeCalls(), ElementsAre("getAppsFlyer()", R"(reportPurchase("4.99", "USD"))", "getExperimentGroup()"));

    OVraAndroidPermissionsWrapper permissions;
    PermissionRequestResult result;
    // The answer arrives through a callback that writes to the local result, so a frame has to run
    // before it is read.
    permissions.RequestPermissions({"camera", "files"}).Then([&](const auto& answer) { result = answer; });
    Step();
    // A permission that was never asked for counts as not granted.
    EXPECT_TRUE(result.IsGranted("files") && !result.IsGranted("contacts"));
}

TEST_F(Bridge, AsksForARatingAfterEnoughPointsOutsideTheCoolDownAndUntilToldNever) {
    const std::string config = R"({"rateUs": {"coolDown": 1440, "satisfactionPointsThreshold": 2}})";
    auto rateUs = [] { return Manager().GetRateUs(); };
    Launch(Platform::Android, config);
    EXPECT_FALSE(rateUs()->SmallSatisfactionPointReached());
    // Makes the stored version differ from the running one, as after an update. The count falls
    // back to zero, so the next point is the first again and the one after it reaches the
    // threshold of 2.
    Preferences::SetInt("lastUpdatedVersion", 0);
    EXPECT_FALSE(rateUs()->SmallSatisfactionPointReached()) << "an update starts the count again";
    EXPECT_TRUE(rateUs()->SmallSatisfactionPointReached());
    EXPECT_TRUE(rateUs()->ShouldShowRateUs());
    // A positive answer is used up by the first question, so the same points cannot ask twice.
    EXPECT_FALSE(rateUs()->ShouldShowRateUs());
    rateUs()->Show(true);
    EXPECT_EQ(TakeCalls().back(), R"(OpenAppImpl("google", null, null, android.app.Activity))");

    Launch(Platform::Android, config);
    // The cool-down of 1440 is in minutes, which is 24 hours. After 23 hours a point is still
    // refused, and 2 hours later, at 25, it is accepted.
    Time::Skip(TimeSpan::FromHours(23));
    EXPECT_FALSE(rateUs()->LargeSatisfactionPointReached());
    Time::Skip(TimeSpan::FromHours(2));
    EXPECT_TRUE(rateUs()->LargeSatisfactionPointReached());
    // The refusal is stored and outlives the restart below, where nine days and a new
    // configuration do not undo it.
    rateUs()->NeverShow();

    Launch(Platform::Android, "{}");
    Time::Skip(TimeSpan::FromDays(9));
    EXPECT_FALSE(rateUs()->LargeSatisfactionPointReached());
}

}  // namespace
}  // namespace glitzway::tests
