#include "runner/objective/objective_description.h"

#include "runner/powerups/powerup.h"

namespace glitzway::runner {
namespace {

/// Replaces the first marker. The text ends at a second one.
std::string Fill(std::string text, std::string_view marker, std::string_view value) {
    const std::size_t first = text.find(marker);
    if (first == text.npos) return text;
    text.resize(std::min(text.size(), text.find(marker, first + marker.size())));
    return text.replace(first, marker.size(), value);
}

}  // namespace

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
    return Fill(Fill(description, "%n", std::to_string(amount)), "%p", Powerup::GetPowerupName(powerupType));
}

}  // namespace glitzway::runner
