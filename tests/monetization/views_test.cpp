#include <nlohmann/json.hpp>

#include "data/parameters/general_parameter_config_model.h"
#include "engine/base/statics.h"
#include "engine/input/screen.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas_group.h"
#include "monetization/adverts/advert_signals.h"
#include "monetization/adverts/i_banner_ads.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/energy/energy_system_service.h"
#include "monetization/monetization_test.h"
#include "standin/sdk/stand_in_sdk.h"

namespace glitzway::monetization {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class Views : public MonetizationTest {
protected:
    Views() { Start(); }

    /// Puts an object, given as JSON, on a canvas of its own.
    static engine::Ref<engine::GameObject> Show(std::string_view name, std::string_view json) {
        const engine::Json canvas = {{"Canvas", {{"order", 50}}}, {"children", {{name, engine::ParseJson(json)}}}};
        engine::Resources::AddTemplate(name, {{"name", "Holder"}, {"children", {{"Canvas", canvas}}}});
        engine::Instantiate(engine::Resources::LoadTemplate(name));
        return engine::GameObject::Find(name);
    }
};

TEST_F(Views, TheVideoButtonPaysWhatItsSceneSays) {
    Show("Offer", R"({"Rect": {}, "Image": {}, "Button": {"onClick": ["OnClick"]},
                      "RewardedAdsButtonView": {"key": "tokens", "amount": 4}})");
    Play("step 2\ntap Offer\nstep 240\ntap Collect reward\nstep 10");
    EXPECT_EQ(Balance("tokens"), 4);
}

TEST_F(Views, TheMoreAppsButtonAppearsOnceTheShelfHasLoaded) {
    std::vector<std::string>& unready = engine::Static<standin::StandInSdk>().settings().unready;
    unready = {"moreApps"};
    const auto button =
        Show("More", R"({"Rect": {}, "Image": {}, "Button": {"onClick": ["OnClick"]}, "MoreAppsButtonView": {}})");
    Play("step 400");
    EXPECT_EQ(button->GetComponent<engine::CanvasGroup>()->alpha(), 0);
    unready.clear();
    Play("step 100\ntap More\nstep 5");
    EXPECT_THAT(Log(), HasSubstr("attempting to show moreApps"));
}

TEST_F(Views, TheEnergyCounterCountsDownAndCharges) {
    AddRow(data::GeneralParameterConfigData{.id = "EnergySystemMaxCharge", .type = "int", .value = "5"});
    AddRow(data::GeneralParameterConfigData{.id = "EnergySystemRechargeTime", .type = "string", .value = "3"});
    Show("Energy", R"({"EnergyCounterView": {"energyCounter": "Amount", "timerCounter": "Timer"},
                       "children": {"Amount": {"Text": {}}, "Timer": {"Text": {}}}})");
    EXPECT_THAT(Play("step 2\ntexts"), HasSubstr("Full"));
    Fetch<EnergySystemService>()->ConsumeEnergy(1);
    Play("wait-text 0:02\nwait-text Full");
    EXPECT_EQ(Balance("energy"), 5);
}

TEST_F(Views, ABannerLiftsItsElementOnlyWhileTheSdkSaysOneShows) {
    const auto banners = Fetch<IBannerAds>();
    const auto lifted = Show("Lifted", R"({"Rect": {}, "AdjustToBannersHeightView": {}})");
    Play("step 2");
    const float y = lifted->transform().position().y;

    // The bridge has no banner service, so a request shows nothing and asks for none.
    EXPECT_FALSE(banners->IsActive());
    Fetch<RequestBannersSignal>()->Dispatch();
    EXPECT_THAT(Log(), Not(HasSubstr("showing banner ads")));
    int shown = 0;
    int hidden = 0;
    banners->Show().Then([&] { ++shown; });
    banners->Hide().Then([&] { ++hidden; });
    Play("step 10");
    EXPECT_EQ(shown + hidden, 0);

    OvraEventSystem::Instance()->onBannerShownEvent();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(banners->IsShowing());
    const float height = 0.01f * engine::Screen::dpi() / 160;
    EXPECT_FLOAT_EQ(banners->GetAdHeightInPercentage() * static_cast<float>(engine::Screen::height()), height);
    EXPECT_FLOAT_EQ(lifted->transform().position().y, y + height);

    OvraEventSystem::Instance()->onBannerHiddenEvent();
    OvraEventSystem::Instance()->onBannerShownEvent();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 1) << "a new show waits for its own event";
    OvraEventSystem::Instance()->onBannerHiddenEvent();
    EXPECT_FALSE(banners->IsShowing());
    EXPECT_FLOAT_EQ(lifted->transform().position().y, y);
}

}  // namespace
}  // namespace glitzway::monetization
