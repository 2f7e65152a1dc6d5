#include "runner/objective/objective_description.h"

#include "engine/base/text.h"
#include "runner/powerups/powerup.h"

namespace glitzway::runner {

void ObjectiveDescription::Describe(engine::Fields& fields) {
    fields("type", type);
    fields("powerupType", powerupType);
    fields("requiredState", requiredState);
    fields("oneStarAmount", oneStarAmount);
    fields("twoStarAmount", twoStarAmount);
    fields("threeStarAmount", threeStarAmount);
    fields("displayName", displayName);
    fields("description", description);
}

std::string ObjectiveDescription::Sentence(int amount) const {
    return engine::ReplaceAll(engine::ReplaceAll(description, "%n", std::to_string(amount)), "%p",
                              Powerup::GetPowerupName(powerupType));
}

}  // namespace glitzway::runner
