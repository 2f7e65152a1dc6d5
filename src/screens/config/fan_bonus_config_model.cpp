/*
 * Ties the four stored field names of a fan bonus row to its members.
 */
#include "screens/config/fan_bonus_config_model.h"

namespace glitzway::screens {

void FanBonusConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("usernames", usernames);
    fields("messages", messages);
    fields("globalTips", globalTips);
}

}  // namespace glitzway::screens
