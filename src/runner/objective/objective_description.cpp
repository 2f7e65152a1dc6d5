#include "runner/objective/objective_description.h"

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

}  // namespace glitzway::runner
