// The character store's cast: what the catalogue says of each star, how it looks, what the store shows for the one
// in the middle, browsing the slider, and putting a star in use.
#include <algorithm>

#include "data/database/unit_of_work.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "screens/characters/character_selection.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/shop/mystery_look.h"
#include "screens/shop/zefo_shop.h"
#include "screens/widgets/idle_breaker.h"

namespace glitzway::screens {

namespace {

using Kind = CharacterOffer::Kind;

constexpr std::string_view kBlockerTag = "Blocker";

// A null object yields null here, so callers check one result and need not test the object first.
template <class T>
engine::Ref<T> On(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void CharacterSelection::InitFromDatabase() {
    for (const auto& character : _characters) InitCharacter(*character);
}

// Runs again after a sync, so each step has to bear being repeated. It ends in one of three
// states: a star the catalogue lacks gets its id as name and a cleared offer; an owned star
// returns early and keeps the offer and type it had; any other star gets both worked out afresh.
void CharacterSelection::InitCharacter(CharacterData& character) {
    character.itemConfigData = _itemConfigModel->GetItem(character.itemConfigID);
    if (!character.itemConfigData) {
        engine::LogError("the store shows \"{}\", which the catalogue lacks", character.itemConfigID);
        character.gameName = character.itemConfigID;
        character.offer = {};
        character.type = CharacterData::Type::NONE;
        return;
    }
    const data::ItemConfigData& item = *character.itemConfigData;
    // A missing property leaves orderInList as it was, while one that does not parse sets 0: "7"
    // gives 7, "x" gives 0.
    if (const data::GenericPropertyData* order = data::FindProperty(item.properties, "order"))
        character.orderInList = engine::ParseInt(order->value).value_or(0);
    character.gameName = item.name;

    if (auto owned = _inventoryStateModel->GetItem(item.id)) {
        character.inUse = owned->inUse;
        engine::SetActive(character.selectedIcon, character.inUse);
        // A star won elsewhere while the store was open (a box in the shop, a sync) no longer hides who it is.
        if (std::exchange(character.mystery, false)) SetLook(character, false);
        return;
    }
    character.mystery = data::FindProperty(item.properties, "mystery") != nullptr;
    // The flag turns true on the first pass for an unowned star, so a repeated call does not
    // record again. This has to stand before SetLook, which does nothing until the flag is set.
    if (!std::exchange(character.ownLooksRecorded, true)) {
        for (const auto& model : {character.slotModel, character.previewModel}) {
            if (auto look = On<MysteryLook>(model)) look->InitializeDefaultMaterials();
        }
    }
    if (character.mystery) SetLook(character, true);
    character.offer = CharacterOffer::For(item);
    character.type = CharacterData::TypeOf(character.offer);
}

bool CharacterSelection::IsOwned(const CharacterData& character) const {
    return _inventoryStateModel->HasItem(character.itemConfigID);
}

// Covers the slot model and the preview model alike, and skips one that is null or has no
// MysteryLook. A star owned since its first InitCharacter never had its looks recorded, so its
// models are left alone.
void CharacterSelection::SetLook(CharacterData& character, bool mystery) {
    if (!character.ownLooksRecorded) return;
    for (const auto& model : {character.slotModel, character.previewModel}) {
        auto look = On<MysteryLook>(model);
        if (!look) continue;
        if (mystery) {
            look->setMysteryPreview();
        } else {
            look->setNormalPreview();
        }
    }
}

// Hides every button, then shows what fits one state: owned, or the kind of offer. The idle
// animation plays on _currentCharacter and not on charData, so MakeCurrent sets the member before
// calling this.
void CharacterSelection::UpdateCharacterInfo(CharacterData& charData) {
    if (_currentCharacter) {
        if (auto breaker = On<IdleBreaker>(_currentCharacter->previewModel)) breaker->PlayRandomAnimation();
    }
    CharSelectionUI& ui = *_charSelectionUI;
    ui.PopulateCharName(charData);
    ui.HideAllButtons();

    if (IsOwned(charData)) {
        // Read from the inventory again, because the flag may be older than the last change there.
        charData.inUse = _inventoryStateModel->ItemInUse(charData.itemConfigID);
        engine::SetActive(charData.inUse ? ui.btnSelected : ui.btnSelect, true);
        engine::SetActive(charData.selectedIcon, charData.inUse);
        return;
    }
    if (!charData.itemConfigData) return;
    const CharacterOffer& offer = charData.offer;
    switch (offer.kind) {
        case Kind::Collectable: {
            const data::Assets icons = _collectibleConfigModel->GetAssets(offer.collectible);
            const std::optional<data::GameElementData> progress = _progressStateModel->GetProgress(offer.collectible);
            ui.PopulateCollectableName(_collectibleConfigModel->GetName(offer.collectible));
            // With no progress record the count is 0, so a star that needs 50 is passed on as 0
            // and 50; with no icon the last argument is empty.
            ui.PopulateCollectablePrice(progress ? progress->value : 0, offer.needed,
                                        icons.empty() ? std::string() : icons.front().value);
            break;
        }
        case Kind::RealMoney: {
            engine::Ref<ZefoShop> shop = ZefoShop::instance();
            ui.PopulateIAPPrice(shop ? shop->GetLocalizedPrice(charData.itemConfigData->id) : "--");
            break;
        }
        case Kind::Login: engine::SetActive(ui.btnShare, true); break;
        case Kind::Currency:
            ui.PopulateNormalPrice(offer.price, offer.currency);
            engine::SetActive(ui.btnUnlock, true);
            break;
        case Kind::None: break;
    }
    SetLook(charData, charData.mystery);
}

void CharacterSelection::ShowCurrentCharacterPreviewModel() {
    for (const auto& character : _characters)
        engine::SetActive(character->previewModel, character == _currentCharacter);
}

// The member comes first: the preview step compares each star with it, and UpdateCharacterInfo
// animates its model.
void CharacterSelection::MakeCurrent(CharacterData& character) {
    _currentCharacter = engine::Ref<CharacterData>(character);
    ShowCurrentCharacterPreviewModel();
    UpdateCharacterInfo(character);
}

void CharacterSelection::OnTriggerEnter(engine::Collider& other) {
    if (engine::Ref<CharacterData> character = other.gameObject().GetComponentInParent<CharacterData>())
        MakeCurrent(*character);
}

void CharacterSelection::onTap(engine::Vec2 inputPos) {
    if (ZefoShop::screenActive() || UnlockScreen::screenActive()) return;
    engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera) return;
    std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(camera->ScreenPointToRay(inputPos));
    // The whole list is searched for a blocker before a star is considered, so a blocker behind
    // the star still cancels the tap.
    if (std::ranges::any_of(hits, [](const auto& hit) { return hit.collider->gameObject().tag() == kBlockerTag; }))
        return;
    for (const engine::RaycastHit& hit : hits) {
        if (auto character = hit.collider->gameObject().GetComponentInParent<CharacterData>()) {
            auto at = std::ranges::find(_characters, character);
            // The index in _characters serves as the slider's node number, so both have to keep
            // the same order. The tap itself does not change _currentCharacter.
            if (at != _characters.end())
                _characterSlider->feelGoodScroller().SlideToNode(static_cast<int>(at - _characters.begin()));
            return;
        }
    }
}

// Only owned stars are written to the inventory; flag and icon are cleared on the others too. This
// leaves no star of the store in use, so the caller has to follow with SetItemInUse within the
// same unit of work.
void CharacterSelection::DeselectAllCharacters() {
    for (const auto& character : _characters) {
        if (IsOwned(*character)) _inventoryStateModel->SetItemUnUsed(character->itemConfigID);
        character->inUse = false;
        engine::SetActive(character->selectedIcon, false);
    }
}

void CharacterSelection::onButtonSelectTap() {
    if (!_currentCharacter) return;
    // A character that the player does not own is never put in use: the others would all be set aside for nothing.
    if (!IsOwned(*_currentCharacter)) return UpdateCharacterInfo(*_currentCharacter);
    // One character in use at every moment, even when the game stops between two of these saves.
    data::UnitOfWork work(*_inventoryStateModel);
    DeselectAllCharacters();
    _inventoryStateModel->SetItemInUse(_currentCharacter->itemConfigID);
    _currentCharacter->inUse = true;
    // Has to follow SetItemInUse: it reads the inventory, and before that call it would show the
    // select button.
    UpdateCharacterInfo(*_currentCharacter);
    engine::SetActive(_currentCharacter->selectedIcon, true);
    if (auto breaker = On<IdleBreaker>(_currentCharacter->previewModel)) breaker->PlayShowoffAnimation();
}

}  // namespace glitzway::screens
