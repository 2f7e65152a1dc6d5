/*
 * Names the fields of the rating record for the engine, and writes the record as JSON text behind
 * a label for the log.
 */
#include "monetization/rate_us/rate_us_state_model.h"

namespace glitzway::monetization {

void RateUsStateData::Describe(engine::Fields& fields) {
    fields("satisfactionPoints", satisfactionPoints);
    fields("neverShow", neverShow);
    fields("lastDisplayed", lastDisplayed);
    fields("lastUpdateVersion", lastUpdateVersion);
}

std::string RateUsStateData::ToLogString() const {
    return "RateUsState: " + engine::ToJsonText(*this);
}

}  // namespace glitzway::monetization
