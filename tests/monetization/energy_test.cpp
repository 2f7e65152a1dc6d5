/*
 * Tests the energy service on a booted test database, with a clock that moves only when a test
 * moves it. Start boots the game's models and fetches the service, Pass shifts `now` and sends it
 * to the server time, and Empty spends all charges. `now` belongs to the fixture and outlives a
 * further Start, so a test can act out restarts at chosen times.
 */
#include "data/clock/server_time.h"
#include "data/parameters/general_parameter_config_model.h"
#include "monetization/energy/energy_state_model.h"
#include "monetization/energy/energy_system_service.h"
#include "support/database_test.h"

namespace glitzway::monetization {
namespace {

class Energy : public tests::DatabaseTest {
protected:
    Energy() {
        seed.Add(data::GeneralParameterConfigData{.id = "EnergySystemMaxCharge", .type = "int", .value = "5"});
        Start();
    }

    void Start() {
        Boot();
        Get<EnergyStateModel>();
        Get<EnergyChargeCompleteSignal>();
        Get<EnergyConsumedCompleteSignal>();
        // The clock is set before the service is fetched, so the service finds the test's time
        // from the start.
        Pass(0);
        energy = Get<EnergySystemService>();
    }

    void Pass(double seconds) {
        now += engine::TimeSpan::FromSeconds(seconds);
        Get<data::ServerTime>()->Set(data::ServerTime::ToServerString(now));
    }

    /// Gets the installation's first charge, which adds nothing, out of the way.
    void Empty() {
        energy->ConsumeEnergy(energy->EnergyAmount());
        energy->ChargeEnergy(3, false);
        ASSERT_TRUE(energy->IsEnergyEmpty());
    }

    engine::DateTime now{2030, 3, 12, 15};
    engine::Injected<EnergySystemService> energy;
};

TEST_F(Energy, StartsFullIsSpentOnlyWhenCoveredAndOverchargesOnlyOnRequest) {
    EXPECT_EQ(energy->EnergyAmount(), 5);
    energy->ConsumeEnergy(6);
    EXPECT_TRUE(energy->IsEnergyFull());
    Empty();

    energy->ChargeEnergy(4, false);
    // Four charges fit under the maximum of 5. Three more pass it only because of the `true`, and
    // 7 is still expected to count as partial.
    energy->ChargeEnergy(3, true);
    EXPECT_EQ(energy->EnergyAmount(), 7);
    EXPECT_TRUE(energy->IsEnergyPartial());
}

TEST_F(Energy, ChargesWholePeriodsAcrossRestartsAndNotWhenTheClockGoesBack) {
    Empty();
    struct Look {
        double secondsLater;
        std::string countdown;
        int amount;
    };
    // A charge takes 300 seconds. The first two steps add up to 700, which give 2 charges and a
    // fresh 5:00, so the remainder is not carried over. An hour backwards makes the wait 3600 +
    // 300 seconds, or 65:00, and takes no charge away. The next Start counts from the earlier
    // time, leaving 5 seconds after 295. The last step covers ten periods but stops at the maximum
    // of 5.
    for (const auto& [secondsLater, countdown, amount] :
         {Look{1, "4:59", 0}, {699, "5:00", 2}, {-3600, "65:00", 2}, {295, "0:05", 2}, {3000, "5:00", 5}}) {
        Start();
        Pass(secondsLater);
        EXPECT_EQ(energy->TimeLeftUntilNextCharge(), countdown);
        EXPECT_EQ(energy->EnergyAmount(), amount) << countdown;
    }
}

TEST_F(Energy, AJumpOfMoreThanAYearCountsOnlyTheTimeUntilTheGameWasLeft) {
    Empty();
    Pass(120);
    Get<data::ServerTime>()->OnGamePausedOrQuit();
    Pass(400 * 86400);
    // Of the 300 seconds, the 120 before the quit count and the 400 days after it do not, which
    // leaves 3:00.
    EXPECT_EQ(energy->TimeLeftUntilNextCharge(), "3:00");
    EXPECT_TRUE(energy->IsEnergyEmpty());
}

}  // namespace
}  // namespace glitzway::monetization
