// The map's answers to the pointer: drags scroll it, and a tap or a short press on a level opens it.
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui_query.h"
#include "screens/map/level_number_scipt.h"
#include "screens/map/map_gui_control.h"
#include "screens/map/map_manager.h"

namespace glitzway::screens {
namespace {

constexpr std::string_view kPlaceholderTag = "LevelOnMap";

}  // namespace

LevelNumberScipt* MapManager::PlaceholderHit(engine::Vec2 position, std::vector<LevelNumberScipt*>& hits) const {
    hits.clear();
    if (!camera || !InTapBand(position)) return nullptr;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(camera->ScreenPointToRay(position))) {
        engine::GameObject& object = hit.collider->gameObject();
        if (object.tag() != kPlaceholderTag) continue;
        if (auto placeholder = object.GetComponent<LevelNumberScipt>()) hits.push_back(placeholder.get());
    }
    return hits.empty() ? nullptr : hits.front();
}

void MapManager::onTap(engine::Vec2 position) {
    // What covers the map takes its own taps: a button, a panel, or a video or advert that the device shows.
    if (MapActionsDisabled() || engine::IsPointerOverUi()) return;
    std::vector<LevelNumberScipt*> hits;
    PlaceholderHit(position, hits);
    for (LevelNumberScipt* placeholder : hits) {
        const int index = IndexOf(*placeholder);
        if (!_layout.IsGate(index)) {
            const int level = _layout.LevelAt(index);
            if (level > 0 && PlaceholderOfLevel(level)->isUnlocked) {
                HasLevelMysteryBox(level) ? OpenMysteryBox(level) : OpenLevel(level);
                buttonPressed = false;
                return;
            }
        } else if (placeholder->canOpenLockedGateMenu) {
            const int gate = placeholder->isUnlocked ? -1 : _layout.GateAt(index);
            if (gate >= 1) _gui->ClickedOnLockedGate(placeholder->stars, placeholder->totalStars);
            _gui->deltaDNAmanager->GateReachedButLockedEvent(gate);
        }
    }
}

void MapManager::OpenMysteryBox(int level) {
    // The box stays on its level until the reveal draws its reward.
    _gui->RevealMapMysteryBox(level);
}

void MapManager::onDragStart(engine::Vec2 position) {
    if (MapActionsDisabled() || _startedDrag || engine::IsPointerOverUi()) return;
    _startedDrag = true;
    _gui->DisablePleaseLoginPanelOnMapMove();
    std::vector<LevelNumberScipt*> hits;
    PlaceholderHit(position, hits);
    for (LevelNumberScipt* placeholder : hits) {
        const int level = _layout.LevelAt(IndexOf(*placeholder));
        if (level <= 0 || !placeholder->isUnlocked) continue;
        buttonPressed = true;
        _buttonPressedIndex = level;
    }
}

void MapManager::onDragActive(engine::Vec2 current, engine::Vec2 previous) {
    if (MapActionsDisabled() || !_startedDrag) return;
    _deltaPos = (current.y - previous.y) * CAMERA_ONESCREEN_DISTANCE / static_cast<float>(engine::Screen::height());
    moveCameraZ(_deltaPos);
    // A press that strays scrolls the map, and opens nothing.
    if (engine::Input::pointerStrayed()) buttonPressed = false;
}

void MapManager::onDragEnd(engine::Vec2 current, engine::Vec2 /*previous*/, float /*seconds*/) {
    // A drag that ends under a panel, such as the briefing that its own tap opened, still ends.
    _startedDrag = false;
    if (MapActionsDisabled()) return;
    if (!std::exchange(buttonPressed, false)) return;
    if (InTapBand(current)) OpenLevel(_buttonPressedIndex);
}

}  // namespace glitzway::screens
