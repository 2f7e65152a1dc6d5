#include "bridge_fixture.h"

#include <fmt/ranges.h>

#include "app/game_types.h"
#include "engine/input/input_queue.h"
#include "engine/java/java.h"
#include "engine/types/type_registry.h"
#include "engine/ui/ui_query.h"
#include "standin/device/device_stand_ins.h"

namespace glitzway::tests {
namespace {

using namespace engine;

// Overload resolution picks the text for each kind of Java value. A 64-bit number gets an L, so 4L
// and 4 stay different in an expected call, and a JSON object shows its text where other objects
// show only their class name.
struct ArgumentText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(std::int64_t number) const { return fmt::format("{}L", number); }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(const JavaObject& object) const {
        return object.className() == "org.json.JSONObject" ? object.Get<std::string>("text") : object.className();
    }
    std::string operator()(auto plain) const { return fmt::format("{}", plain); }
};

}  // namespace

void BridgeTest::PowerOn(Platform platform) {
    settings.platform = platform;
    Restart();
    app::RegisterGameTypes(Types());
    standin::MountDeviceStandIns();
    Java::calls() += [this](const JavaObject&, std::string_view method, JavaArguments arguments) {
        Lines texts;
        for (const JavaValue& argument : arguments) texts.push_back(std::visit(ArgumentText(), argument));
        if (method != Java::kConstructor) _calls.push_back(fmt::format("{}({})", method, fmt::join(texts, ", ")));
    };
    RecordEvents();
}

void BridgeTest::Launch(Platform platform, const std::string& config) {
    PowerOn(platform);
    Manager().Setup(std::nullopt, config);
    Step();
    TakeCalls();
    TakeEvents();
}

void BridgeTest::RecordEvents() {
    auto record = [this](std::string name) {
        return [this, name](const auto&... values) {
            // Each value follows a space, so "loaded" with "x" and 0 gives "loaded x 0". An empty
            // string still adds its space, which leaves two in a row.
            _events.push_back(name + (std::string() + ... + fmt::format(" {}", values)));
        };
    };
    Hub().onLocationLoadedEvent += record("loaded");
    Hub().onLocationFailedEvent += record("failed");
    Hub().onShownEvent += record("shown");
    Hub().onShownFailedEvent += record("not shown");
    Hub().onClosedEvent += record("closed");
    Hub().pauseGameMusicEvent += record("music paused");
    Hub().onRewardedAdDidClosedWithResultEvent += record("rewarded");
    Hub().onBillingInit += record("billing");
    Hub().onBillingPurchaseRestored += record("restored");
    Hub().onBillingPurchased += [purchased = record("purchase")](const monetization::PurchaseIAPResult& result) {
        purchased(result.purchasedItem.id, result.result, result.error);
    };
}

void BridgeTest::Tap(std::string_view text) {
    StepSeconds(0.5f);
    for (const auto& visible : VisibleTexts()) {
        if (visible.text != text) continue;
        Static<InputQueue>().Press(visible.rect.center());
        Static<InputQueue>().Release(visible.rect.center());
        // Only the first match is tapped, and the frames that follow let the tap take effect.
        return Step(4);
    }
    FAIL() << "nothing on screen says " << text;
}

}  // namespace glitzway::tests
