#pragma once

#include <vector>

#include "content/frame/build.h"

namespace glitzway::content {

/// Refuses templates whose lists of power-ups stray from the power-ups' table (`runner::kPowerupKinds`): the briefing's
/// lists of icons, one for each power-up in the table's order; the shop's picture of each power-up that a chain sells;
/// the HUD's pictures of each power-up on its bar and on the objective bar, in the fields that its row names; and the
/// HUD's power-up bars and their places, one for each power-up. A mistake is reported at the list that makes it.
void CheckPowerupLists(Build& build, const std::vector<Source>& templates);

}  // namespace glitzway::content
