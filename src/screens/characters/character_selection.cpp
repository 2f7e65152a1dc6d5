#include "screens/characters/character_selection.h"

#include <algorithm>

#include "data/database/unit_of_work.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "presentation/gestures/zefo_touch_kit.h"
#include "presentation/loading/level_loader.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/shop/mystery_look.h"
#include "screens/shop/zefo_shop.h"
#include "screens/widgets/idle_breaker.h"

namespace glitzway::screens {

namespace {

using Type = CharacterData::Type;
using data::GameElementType;

constexpr std::string_view kBlockerTag = "Blocker";
constexpr float kPreviewScale = 2;

std::optional<std::string> PropertyOf(const data::ItemConfigData& item, std::string_view id) {
    auto found = std::ranges::find(item.properties, id, &data::GenericPropertyData::id);
    return found == item.properties.end() ? std::nullopt : std::optional(found->value);
}

const data::GameElementData* FirstCurrencyCost(const data::ItemConfigData& item) {
    auto found = std::ranges::find(item.costs, GameElementType::Currency, &data::GameElementData::type);
    return found == item.costs.end() ? nullptr : &*found;
}

template <class T>
engine::Ref<T> On(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void CharacterSelection::Describe(engine::Fields& fields) {
    fields("characters", _characters);
    fields("charSelectionUI", _charSelectionUI);
    fields("currencyPanels", _currencyPanels);
    fields("characterPreview", _characterPreview);
    fields("characterSlider", _characterSlider);
    fields("contactingStorePanel", _contactingStorePanel);
    fields.Handler("onButtonSelectTap", this, &CharacterSelection::onButtonSelectTap);
    fields.Handler("OnUnlockCharacter", this, &CharacterSelection::OnUnlockCharacter);
    fields.Handler("onButtonBackTap", this, &CharacterSelection::onButtonBackTap);
    fields.Handler("onButtonOpenShopEdgars", this, &CharacterSelection::onButtonOpenShopEdgars);
    fields.Handler("onButtonOpenShopCoins", this, &CharacterSelection::onButtonOpenShopCoins);
    fields.Handler("onButtonShareTap", this, &CharacterSelection::onButtonShareTap);
}

void CharacterSelection::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_itemConfigModel, _inventoryStateModel, _currencyStateModel, _collectibleConfigModel, _progressStateModel,
           _iapConfigModel, _backButtonManager, _networkCheck, _networkConnectionChangedSignal,
           _completeModalSyncSignal, _unlockScreenCompletedSignal, _deltaDNAManagerEvents, _storeManager,
           _billingService);
    inject(_socialNetworkLoginCompletedSignal, _socialNetwork);
}

void CharacterSelection::Start() {
    GameView::Start();
    std::erase_if(_characters, [](const auto& character) { return !character; });
    InitFromDatabase();
    std::ranges::stable_sort(_characters, {}, [](const auto& character) { return character->orderInList; });

    _characterSlider->CreateSlots(static_cast<int>(_characters.size()));
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        engine::Transform& character = _characters[i]->transform();
        character.SetParent(_characterSlider->slots()[i], engine::Keep::LocalPose);
        character.SetLocalPosition({});
        character.SetLocalRotation({});
        character.SetLocalScale(engine::Vec3(1));
        if (engine::Ref<engine::GameObject> preview = _characters[i]->previewModel) {
            preview->transform().SetParent(_characterPreview, engine::Keep::LocalPose);
            preview->transform().SetLocalPosition({});
            preview->transform().SetLocalRotation({});
            preview->transform().SetLocalScale(engine::Vec3(kPreviewScale));
        }
    }

    if (!_characters.empty()) {
        auto inUse = std::ranges::find_if(_characters, [](const auto& character) { return character->inUse; });
        _currentCharacter = inUse == _characters.end() ? _characters.front() : *inUse;
        if (inUse != _characters.end())
            _characterSlider->feelGoodScroller().SlideToNode(static_cast<int>(inUse - _characters.begin()));
        ShowCurrentCharacterPreviewModel();
        UpdateCharacterInfo(*_currentCharacter);
    }

    presentation::ZefoTouchKit& touchKit = presentation::ZefoTouchKit::instance();
    touchKit.DragGestureStartEvent += {this, &CharacterSelection::IgnoreGesture};
    touchKit.DragGestureEvent += {this, &CharacterSelection::IgnoreDrag};
    touchKit.DragGestureEndEvent += {this, &CharacterSelection::IgnoreDragEnd};
    touchKit.tapGestureEvent += {this, &CharacterSelection::onTap};

    EnsureBalanceRecords(*_currencyStateModel);
    if (engine::Ref<ZefoShop> shop = ZefoShop::instance()) {
        shop->onShopClosedEvent += {this, &CharacterSelection::onShopClosedUpdateCurrencyPanels};
        shop->onShopClosedEvent += {this, &CharacterSelection::UpdateUIOnShopClosed};
    }

    engine::SetActive(_contactingStorePanel, false);
    _backButtonManager->AddBackButtonHandler({this, &CharacterSelection::OnButtonBackAndroid});
    _networkConnectionChangedSignal->AddListener({this, &CharacterSelection::OnConnectionChanged});
}

void CharacterSelection::OnDestroy() {
    _networkConnectionChangedSignal->RemoveListener({this, &CharacterSelection::OnConnectionChanged});
    _backButtonManager->RemoveBackButtonHandler({this, &CharacterSelection::OnButtonBackAndroid});
    GameView::OnDestroy();
}

// The sync and the login have a handler each under one name.
using SyncHandler = void (CharacterSelection::*)();
using LoginHandler = void (CharacterSelection::*)(bool, const std::string&);

void CharacterSelection::AddListeners() {
    _completeModalSyncSignal->AddListener({this, static_cast<SyncHandler>(&CharacterSelection::OnSyncCompleted)});
    _socialNetworkLoginCompletedSignal->AddListener(
        {this, static_cast<LoginHandler>(&CharacterSelection::OnSyncCompleted)});
    _unlockScreenCompletedSignal->AddListener({this, &CharacterSelection::OnUnlockDone});
}

void CharacterSelection::RemoveListeners() {
    _completeModalSyncSignal->RemoveListener({this, static_cast<SyncHandler>(&CharacterSelection::OnSyncCompleted)});
    _socialNetworkLoginCompletedSignal->RemoveListener(
        {this, static_cast<LoginHandler>(&CharacterSelection::OnSyncCompleted)});
    _unlockScreenCompletedSignal->RemoveListener({this, &CharacterSelection::OnUnlockDone});
}

void CharacterSelection::InitFromDatabase() {
    for (const auto& character : _characters) InitCharacter(*character);
}

void CharacterSelection::InitCharacter(CharacterData& character) {
    character.itemConfigData = _itemConfigModel->GetItem(character.itemConfigID);
    if (!character.itemConfigData) {
        engine::LogError("the store shows \"{}\", which the catalogue lacks", character.itemConfigID);
        character.gameName = character.itemConfigID;
        character.type = Type::NONE;
        return;
    }
    const data::ItemConfigData& item = *character.itemConfigData;
    if (auto order = PropertyOf(item, "order")) character.orderInList = engine::ParseInt(*order).value_or(0);
    character.gameName = item.name;

    if (auto owned = _inventoryStateModel->GetItem(item.id)) {
        character.inUse = owned->inUse;
        engine::SetActive(character.selectedIcon, character.inUse);
        // A star won elsewhere while the store was open (a box in the shop, a sync) no longer hides who it is.
        if (std::exchange(character.mystery, false)) SetLook(character, false);
        return;
    }
    character.mystery = PropertyOf(item, "mystery").has_value();
    if (!std::exchange(character.ownLooksRecorded, true)) {
        for (const auto& model : {character.slotModel, character.previewModel}) {
            if (auto look = On<MysteryLook>(model)) look->InitializeDefaultMaterials();
        }
    }
    if (character.mystery) SetLook(character, true);

    if (!item.iapConfigId.empty()) {
        character.type = Type::IAP;
    } else if (!item.restrictions.empty()) {
        if (item.restrictions.front().type == GameElementType::State) character.type = Type::COLLECTABLE;
        if (item.restrictions.front().type == GameElementType::Item) character.type = Type::FACEBOOK;
    } else if (item.costs.empty()) {
        character.type = Type::NONE;
    } else if (item.costs.front().type == GameElementType::Currency) {
        character.type = item.costs.front().key == engine::EnumName(data::CurrencyKey::SOFT) ? Type::SOFT : Type::HARD;
    }
}

bool CharacterSelection::IsOwned(const CharacterData& character) const {
    return _inventoryStateModel->HasItem(character.itemConfigID);
}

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

void CharacterSelection::UpdateCharacterInfo(CharacterData& charData) {
    if (_currentCharacter) {
        if (auto breaker = On<IdleBreaker>(_currentCharacter->previewModel)) breaker->PlayRandomAnimation();
    }
    CharSelectionUI& ui = *_charSelectionUI;
    ui.PopulateCharName(charData);
    ui.HideAllButtons();

    if (IsOwned(charData)) {
        charData.inUse = _inventoryStateModel->ItemInUse(charData.itemConfigID);
        engine::SetActive(charData.inUse ? ui.btnSelected : ui.btnSelect, true);
        engine::SetActive(charData.selectedIcon, charData.inUse);
        return;
    }
    if (!charData.itemConfigData) return;
    const data::ItemConfigData& item = *charData.itemConfigData;
    switch (charData.type) {
        case Type::COLLECTABLE: {
            const data::GameElementData& restriction = item.restrictions.front();
            const data::Assets icons = _collectibleConfigModel->GetAssets(restriction.key);
            const std::optional<data::GameElementData> progress = _progressStateModel->GetProgress(restriction.key);
            ui.PopulateCollectableName(_collectibleConfigModel->GetName(restriction.key));
            ui.PopulateCollectablePrice(progress ? progress->value : 0, restriction.value,
                                        icons.empty() ? std::string() : icons.front().value);
            break;
        }
        case Type::IAP: {
            engine::Ref<ZefoShop> shop = ZefoShop::instance();
            ui.PopulateIAPPrice(shop ? shop->GetLocalizedPrice(item.id) : "--");
            break;
        }
        case Type::FACEBOOK: engine::SetActive(ui.btnShare, true); break;
        case Type::SOFT:
        case Type::HARD:
            ui.PopulateNormalPrice(std::to_string(item.costs.front().value),
                                   data::CurrencyKeyOf(item.costs.front().key));
            engine::SetActive(ui.btnUnlock, true);
            break;
        case Type::NONE: break;
    }
    SetLook(charData, charData.mystery);
}

void CharacterSelection::ShowCurrentCharacterPreviewModel() {
    for (const auto& character : _characters)
        engine::SetActive(character->previewModel, character == _currentCharacter);
}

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
    if (std::ranges::any_of(hits, [](const auto& hit) { return hit.collider->gameObject().tag() == kBlockerTag; }))
        return;
    for (const engine::RaycastHit& hit : hits) {
        if (auto character = hit.collider->gameObject().GetComponentInParent<CharacterData>()) {
            auto at = std::ranges::find(_characters, character);
            if (at != _characters.end())
                _characterSlider->feelGoodScroller().SlideToNode(static_cast<int>(at - _characters.begin()));
            return;
        }
    }
}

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
    UpdateCharacterInfo(*_currentCharacter);
    engine::SetActive(_currentCharacter->selectedIcon, true);
    if (auto breaker = On<IdleBreaker>(_currentCharacter->previewModel)) breaker->PlayShowoffAnimation();
}

void CharacterSelection::OnUnlockCharacter() {
    if (UnlockScreen::screenActive() || !_currentCharacter || !_currentCharacter->itemConfigData) return;
    const data::ItemConfigData item = *_currentCharacter->itemConfigData;
    engine::LogWarning("DEBUG>>>> Unlocking character {}", item.id);
    data::UnitOfWork work(*_inventoryStateModel);
    _storeManager->BuyItem(item.id, monetization::CurrencyType::AutoDetect)
        .Then({this, [this, item](const monetization::BuyItemResult& result) { OnUnlockResolved(result, item); }});
}

void CharacterSelection::OnUnlockResolved(const monetization::BuyItemResult& result,
                                          const data::ItemConfigData& itemConfigData) {
    engine::LogWarning("DEBUG>>>> Unlocking resolved {} for {} ({})", engine::EnumName(result.resultCode),
                       itemConfigData.id, result.purchaseIAPResult ? "real money" : "currency");
    if (result.purchaseIAPResult) {
        if (result.purchaseIAPResult->result != monetization::PurchaseIAPResultCode::Success)
            return engine::LogWarning("DEBUG>>>> Unlocking resolved was success and it was BAD iap");
        UnlockSequence(itemConfigData.id);
        return SendTransaction(result, itemConfigData);
    }
    switch (result.resultCode) {
        case monetization::BuyItemResultCode::Success:
            UnlockSequence(itemConfigData.id);
            SendTransaction(result, itemConfigData);
            break;
        case monetization::BuyItemResultCode::InsufficientCurrency:
            if (const data::GameElementData* cost = FirstCurrencyCost(itemConfigData))
                ZefoShop::OpenShopStorePanel(data::CurrencyKeyOf(cost->key));
            UpdateCurrencyPanels();
            break;
        default: break;
    }
}

void CharacterSelection::OnUnlockResolved(const monetization::BuyItemResult& result, const std::string& id,
                                          data::CurrencyKey curType) {
    switch (result.resultCode) {
        case monetization::BuyItemResultCode::Success:
            if (_currentCharacter) UpdateCharacterInfo(*_currentCharacter);
            UpdateCurrencyPanels();
            onButtonSelectTap();
            if (engine::Ref<UnlockScreen> reveal = UnlockScreen::Create()) reveal->UnlockCharacter(id);
            break;
        case monetization::BuyItemResultCode::InsufficientCurrency:
            ZefoShop::OpenShopStorePanel(curType);
            UpdateCurrencyPanels();
            break;
        default: break;
    }
}

void CharacterSelection::UnlockSequence(const std::string& boughtId) {
    // A real-money answer can come back after the player has browsed on: the star that was bought is the one to show.
    auto bought =
        std::ranges::find(_characters, boughtId, [](const auto& character) { return character->itemConfigID; });
    if (bought != _characters.end() && *bought != _currentCharacter) {
        _characterSlider->feelGoodScroller().SlideToNode(static_cast<int>(bought - _characters.begin()));
        MakeCurrent(**bought);
    }
    if (!_currentCharacter) return;
    UpdateCharacterInfo(*_currentCharacter);
    UpdateCurrencyPanels();
    onButtonSelectTap();
    if (engine::Ref<UnlockScreen> reveal = UnlockScreen::Create())
        reveal->UnlockCharacter(_currentCharacter->itemConfigID);
    if (_currentCharacter->mystery) {
        _currentCharacter->mystery = false;
        SetLook(*_currentCharacter, false);
        _charSelectionUI->PopulateCharName(*_currentCharacter);
    }
}

void CharacterSelection::UpdateCurrencyPanels() {
    if (!_currencyPanels) return;
    _currencyPanels->UpdateEdgars();
    _currencyPanels->UpdateCoins();
}

void CharacterSelection::OnUnlockDone() {
    if (!_currentCharacter) return;
    const auto& item = _currentCharacter->itemConfigData;
    engine::LogError("[][][]   {}", item ? item->ToLogString() : _currentCharacter->itemConfigID);
    engine::SetActive(_charSelectionUI->btnShare, false);
    onButtonSelectTap();
}

void CharacterSelection::onShopClosedUpdateCurrencyPanels() {
    UpdateCurrencyPanels();
    InitFromDatabase();
}

void CharacterSelection::UpdateUIOnShopClosed() {
    InitFromDatabase();
    if (_currentCharacter) UpdateCharacterInfo(*_currentCharacter);
}

void CharacterSelection::onButtonOpenShopEdgars() {
    ZefoShop::OpenShopStorePanel(data::CurrencyKey::HARD);
}

void CharacterSelection::onButtonOpenShopCoins() {
    ZefoShop::OpenShopStorePanel(data::CurrencyKey::SOFT);
}

void CharacterSelection::SendTransaction(const monetization::BuyItemResult& result, const data::ItemConfigData& item) {
    if (result.purchaseIAPResult) {
        const std::optional<data::IAPConfigData> iap = _iapConfigModel->GetIAP(item.iapConfigId);
        const std::string& productId = iap ? iap->id : item.iapConfigId;
        const monetization::InAppPurchasableItem& bought = result.purchaseIAPResult->purchasedItem;
        _deltaDNAManagerEvents->RealMoneyItemTransactionEvenet(
            item.id, {item.quantity, item.name, "ITEM"},
            {_billingService->GetPriceInLocalCurrency(productId).ToMinorUnits(2),
             _billingService->GetISOCurrencySymbol(productId), bought.receipt.value_or(""),
             bought.transactionId.value_or("")},
            item.name);
        return;
    }
    if (const data::GameElementData* cost = FirstCurrencyCost(item))
        _deltaDNAManagerEvents->TransactionEvent(item.id, {1, item.name, "character"}, {cost->value, cost->key},
                                                 "character");
}

void CharacterSelection::OnSyncCompleted() {
    InitFromDatabase();
    if (!_currentCharacter) return;
    engine::SetActive(_charSelectionUI->btnShare, false);
    UpdateCharacterInfo(*_currentCharacter);
    onButtonSelectTap();
}

// Either outcome: a refused login changes nothing, and the store shows it as it was.
void CharacterSelection::OnSyncCompleted(bool success, const std::string& /*text*/) {
    OnSyncCompleted();
    if (success) StartCoroutine(UnlockSoldThroughLogin());
}

engine::Coroutine CharacterSelection::UnlockSoldThroughLogin() {
    // What a login earns is handed over by the login's commands, which run after the screens have heard of it.
    co_yield engine::NextFrame{};
    if (!_currentCharacter || _currentCharacter->type != Type::FACEBOOK || IsOwned(*_currentCharacter)) co_return;
    // Bought for nothing once its restriction holds; otherwise the store manager refuses, and nothing changes.
    OnUnlockCharacter();
}

void CharacterSelection::onButtonShareTap() {
    if (ZefoShop::screenActive() || UnlockScreen::screenActive()) return;
    _socialNetwork->Login();
}

void CharacterSelection::onButtonBackTap() {
    presentation::LevelLoader::LoadMap();
}

bool CharacterSelection::OnButtonBackAndroid() {
    onButtonBackTap();
    return true;
}

}  // namespace glitzway::screens
