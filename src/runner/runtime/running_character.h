#pragma once

#include <string>

namespace glitzway::data {
class InventoryStateModel;
class ItemConfigModel;
}  // namespace glitzway::data

namespace glitzway::runner {

/// Which character runs, for the run and for every screen that shows the runner: the model of the first item in use
/// that names one, else that of the first item marked "defaultChar" that names one; empty when none does. The model
/// is a template's name below "PlayerPrefabs/", and with "_Selection" below "CharacterData/".
std::string RunningCharacterModel(const data::InventoryStateModel& inventory, const data::ItemConfigModel& items);

}  // namespace glitzway::runner
