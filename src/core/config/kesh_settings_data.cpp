/*
 * Holds one shared set of switches, taken from an asset or from the defaults in the class.
 * Describe ties the fields to their stored names, and the logger switch has a setter because it
 * must reach the logger too.
 */
#include "core/config/kesh_settings_data.h"

#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "engine/resources/resources.h"
#include "util/logging/core_logger.h"

namespace glitzway::core {

KeshSettingsData& KeshSettingsData::Instance() {
    auto& instance = engine::Static<std::shared_ptr<KeshSettingsData>>();
    if (!instance) instance = engine::Resources::Load<KeshSettingsData>("KeshSettingsData");
    // The defaults are kept like a loaded asset, so a switch changed at run time stays changed for
    // later callers.
    if (!instance) instance = std::make_shared<KeshSettingsData>();
    return *instance;
}

void KeshSettingsData::SetIsCoreLoggerEnabled(bool enabled) {
    _isCoreLoggerEnabled = enabled;
    util::CoreLogger::SetEnabled(enabled);
}

void KeshSettingsData::Describe(engine::Fields& fields) {
    // The quoted names are the keys of the stored data and differ from some members in case.
    // Renaming a member is harmless, but changing a key cuts the field off from its stored value.
    fields("isConnectionEnabled", IsConnectionEnabled);
    fields("socialScoreRefreshCoolDownEnabled", SocialScoreRefreshCoolDownEnabled);
    fields("isDebugEnabled", IsDebugEnabled);
    fields("isRewardSystemEnabled", IsRewardSystemEnabled);
    fields("isEventSystemEnabled", isEventSystemEnabled);
    fields("isCoreLoggerEnabled", _isCoreLoggerEnabled);
    fields("isShowingSessionStartInEditor", IsShowingSessionStartInEditor);
}

std::string KeshSettingsData::ToString() const {
    return fmt::format("isConnectionEnabled:{}", engine::BoolText(IsConnectionEnabled));
}

}  // namespace glitzway::core
