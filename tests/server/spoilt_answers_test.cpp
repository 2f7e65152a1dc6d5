#include "data/economy/currency_state_model.h"
#include "server/server_test.h"
#include "support/spoilings.h"

namespace glitzway::tests {
namespace {

using namespace server;

constexpr std::string_view kLogin = R"({"playerId":9007199254740993,"token":"login-secret"})";
/// A switch's download that leaves the player's own rows alone.
constexpr std::string_view kDownload =
    R"({"lastStateUpdate":"S1","lastConfigUpdate":"2031-01-02T03:04:05Z","maxProgress":9,)"
    R"("gameData":{"general_parameter_config":[{"id":"Plain","value":"kept","data":"no blob"}]},)"
    R"("sharedData":{"level_state":[{"id":3,"status":2}]}})";

class SpoiltAnswers : public ScriptedServerTest {
protected:
    int StoredTickets() {
        Fetch<data::CurrencyStateModel>()->Load();
        return Fetch<data::CurrencyStateModel>()->GetCurrencyAmount("Tickets");
    }
};

// Each answer of a player switch, spoilt in each way, raises nothing and leaves the player's saved balance alone;
// the game then still talks to a sound server and runs a level.
TEST_F(SpoiltAnswers, LeaveTheSavesAloneAndTheGameGoingOn) {
    Boot();
    Fetch<data::CurrencyStateModel>()->IncreaseCurrency("Tickets", 7);
    engine::Injected<ModelSyncService> sync = Fetch<ModelSyncService>();
    for (const bool spoilLogin : {true, false}) {
        for (const Spoiling& spoiling : Spoilings()) {
            SCOPED_TRACE(fmt::format("{} {}", spoilLogin ? "login" : "download", spoiling.name));
            peer.Answer(200, spoilLogin ? spoiling.spoil(std::string(kLogin)) : std::string(kLogin));
            peer.Answer(200, spoilLogin ? std::string(kDownload) : spoiling.spoil(std::string(kDownload)));
            sync->SwitchUserAndRestartFlow("5");
            EXPECT_NO_THROW(driver().WaitForTheServer("the switch"));
            EXPECT_EQ(StoredTickets(), 7);
        }
    }
    peer.Answer(200, kLogin);
    peer.Answer(200, "{}");
    sync->ResumeConnectionAfterHold();
    sync->TryConnectToServer();
    driver().WaitForTheServer("a sound connection");
    EXPECT_NO_THROW(Play("campaign 1"));
    EXPECT_EQ(StoredTickets(), 7);
}

}  // namespace
}  // namespace glitzway::tests
