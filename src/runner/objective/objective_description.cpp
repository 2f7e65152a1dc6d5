/*
 * Names the objective's fields for the engine, and turns its description into a sentence by
 * filling in the amount and the power-up's name.
 */
#include "runner/objective/objective_description.h"

#include "engine/base/text.h"
#include "runner/powerups/powerup.h"

namespace glitzway::runner {
namespace {

/// A count of times, which reads "once" for one.
constexpr std::string_view kTimes = "%n times";
constexpr std::string_view kOnce = "once";

/// Replaces the first marker. The text ends at a second one.
std::string Fill(std::string text, std::string_view marker, std::string_view value) {
    const std::size_t first = text.find(marker);
    if (first == text.npos) return text;
    // Without a second marker find gives npos, the text's own size is the smaller, and nothing is
    // cut.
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
    // This must come before "%n" is filled, or the longer marker would no longer be found. "Jump
    // %n times" gives "Jump once" for 1 and "Jump 3 times" for 3.
    const std::string counted = amount == 1 ? Fill(description, kTimes, kOnce) : description;
    return Fill(Fill(counted, "%n", engine::GroupedText(amount)), "%p", Powerup::GetPowerupName(powerupType));
}

}  // namespace glitzway::runner
