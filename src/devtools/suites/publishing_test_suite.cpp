/*
 * Builds a list of tests that ask for adverts through the injected services and signals. AddTests
 * reads whether each placement is ready and captures the handles, so Inject must come first. When
 * a test runs, it starts its request and passes `done` on to the callback that receives the
 * outcome. The interstitial's answer comes through a separate signal, while the other adverts
 * answer through the call that shows them.
 */
#include "devtools/suites/publishing_test_suite.h"

#include "data/locations/application_location.h"
#include "monetization/adverts/advert_signals.h"
#include "monetization/adverts/i_banner_ads.h"
#include "monetization/adverts/i_location_manager.h"
#include "monetization/adverts/i_rewarded_ads.h"

namespace glitzway::devtools {

using data::ApplicationLocation;
using monetization::LocationResult;
using presentation::TestCaseResult;
using presentation::TestCaseResultCode;
using presentation::TestResultCallback;

namespace {

constexpr std::string_view kShown = "Successfully shown";
constexpr std::string_view kNotShown = "Failed to show";

TestCaseResult ShownOrNot(bool shown) {
    return TestCaseResult::CreateFromCondition(shown, std::string(kShown), std::string(kNotShown));
}

}  // namespace

void PublishingTestSuite::Inject(engine::Injector& inject) {
    TestSuite::Inject(inject);
    inject(_rewardedAds, _locationManager, _bannerAds, _requestAppShelfSignal, _requestInterstitialSignal,
           _interstitialDoneSignal);
}

void PublishingTestSuite::AddTests() {
    // The callbacks below hold what they use by value: an advert may close after its list has gone.
    AddTest(
        [rewarded = _rewardedAds](const TestResultCallback& done) {
            // `done` arrives as a reference, and capturing it by value gives the callback a copy
            // that lasts after this lambda has returned. If `watched` is false, the test reports
            // "Failed to show".
            rewarded->ShowAd().Then([done](bool watched) { done(ShownOrNot(watched)); });
        },
        "Show Rewarded Ads", "", _rewardedAds->IsAdReady(), "Rewarded ads are not ready");

    AddTest(
        [request = _requestInterstitialSignal, finished = _interstitialDoneSignal](const TestResultCallback& done) {
            // The listener is added before the request goes out, so a result raised during
            // Dispatch itself is not missed. AddOnce keeps a later interstitial from reporting to
            // this test again.
            finished->AddOnce([done](LocationResult result) { done(ShownOrNot(result.success)); });
            request->Dispatch();
        },
        "Show Interstitial", "", _locationManager->IsReady(ApplicationLocation::SceneTransitions()),
        "Scene Transitions location is not ready");

    // Read once, so that both banner tests are offered or withheld together.
    const bool bannersActive = _bannerAds->IsActive();
    AddTest([banners = _bannerAds](
                const TestResultCallback& done) { banners->Show().Then([done] { done(ShownOrNot(true)); }); },
            "Show Banners", "", bannersActive, "Banner ads are not active");
    AddTest(
        [banners = _bannerAds](const TestResultCallback& done) {
            // It says "shown" when the banner has gone, as the other banner test does.
            banners->Hide().Then([done] { done(ShownOrNot(true)); });
        },
        "Hide Banners", "", bannersActive, "Banner ads are not active");

    AddTest(
        [locations = _locationManager, request = _requestAppShelfSignal](const TestResultCallback& done) {
            // Readiness is asked again when the test runs, as it may have changed since the list
            // was built. The result is reported before the shelf is requested, so it tells of
            // availability and not of the showing.
            done(TestCaseResult::CreateFromCondition(locations->IsReady(ApplicationLocation::MoreApps()),
                                                     "More Apps Available", "More Apps Unavailable"));
            request->Dispatch();
        },
        "MoreApps", "", _locationManager->IsReady(ApplicationLocation::MoreApps()), "More apps location is not ready");

    AddTest(
        [locations = _locationManager](const TestResultCallback& done) {
            // A location that answers reports its own success flag, while a call that fails
            // reports the reason as the text of a Failure.
            locations->Show(ApplicationLocation::AppLoaded())
                .Then([done](LocationResult result) { done(ShownOrNot(result.success)); })
                .Catch(
                    [done](const std::string& why) { done(TestCaseResult::Create(TestCaseResultCode::Failure, why)); });
        },
        "Show Session Start", "", _locationManager->IsReady(ApplicationLocation::AppLoaded()),
        "Session Start location is not ready");
}

}  // namespace glitzway::devtools
