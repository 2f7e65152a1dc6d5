#include <nlohmann/json.hpp>

#include "data/parameters/general_parameter_config_model.h"
#include "engine/base/statics.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas_group.h"
#include "monetization/energy/energy_system_service.h"
#include "monetization/monetization_test.h"
#include "standin/sdk/stand_in_sdk.h"

namespace glitzway::monetization {
namespace {

using ::testing::HasSubstr;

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
    AddRow(data::GeneralParameterConfigData{"EnergySystemMaxCharge", "int", "5"});
    AddRow(data::GeneralParameterConfigData{"EnergySystemRechargeTime", "string", "3"});
    Show("Energy", R"({"EnergyCounterView": {"energyCounter": "Amount", "timerCounter": "Timer"},
                       "children": {"Amount": {"Text": {}}, "Timer": {"Text": {}}}})");
    EXPECT_THAT(Play("step 2\ntexts"), HasSubstr("Full"));
    Fetch<EnergySystemService>()->ConsumeEnergy(1);
    Play("wait-text 0:02\nwait-text Full");
    EXPECT_EQ(Balance("energy"), 5);
}

}  // namespace
}  // namespace glitzway::monetization
