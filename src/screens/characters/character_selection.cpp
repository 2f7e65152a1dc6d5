/*
 * Builds the character store's scene and ties it to the events that can change it. Start reads the
 * characters' data, puts them in order, hangs the small models on the slider and the large ones in
 * the preview, and then shows the character in use, or the first one when none is. When the shop
 * closes, the data is read again and the balances and the current character's details are redrawn.
 * Both ways back go through onButtonBackTap to the map.
 */
#include "screens/characters/character_selection.h"

#include <algorithm>

#include "presentation/gestures/zefo_touch_kit.h"
#include "presentation/loading/level_loader.h"
#include "screens/shop/zefo_shop.h"

namespace glitzway::screens {

namespace {

constexpr float kPreviewScale = 2;

}  // namespace

void CharacterSelection::Describe(engine::Fields& fields) {
    fields("characters", _characters);
    fields("charSelectionUI", _charSelectionUI);
    fields("currencyPanels", _currencyPanels);
    fields("characterPreview", _characterPreview);
    fields("characterSlider", _characterSlider);
    fields("contactingStorePanel", _contactingStorePanel);
    // Each handler is registered under a string, so renaming a method does not change the name it
    // is known by here.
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
    // Empty references go first, since the code below dereferences each entry unchecked and makes
    // a slot for each.
    std::erase_if(_characters, [](const auto& character) { return !character; });
    InitFromDatabase();
    // The sort has to follow InitFromDatabase, because `orderInList` is filled by the store and
    // not set in the scene. It is stable, so characters of equal order keep their order in the
    // scene. From here on, a character's index is also its slot number, and a later reordering
    // would break that match.
    std::ranges::stable_sort(_characters, {}, [](const auto& character) { return character->orderInList; });

    _characterSlider->CreateSlots(static_cast<int>(_characters.size()));
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        engine::Transform& character = _characters[i]->transform();
        character.SetParent(_characterSlider->slots()[i], engine::Keep::LocalPose);
        // The new parent leaves the local pose as it was, so position, rotation and scale are
        // reset to bring the model to the slot's own origin at its natural size.
        character.SetLocalPosition({});
        character.SetLocalRotation({});
        character.SetLocalScale(engine::Vec3(1));
        // A character may come without a preview model, and it still gets its slot.
        if (engine::Ref<engine::GameObject> preview = _characters[i]->previewModel) {
            preview->transform().SetParent(_characterPreview, engine::Keep::LocalPose);
            preview->transform().SetLocalPosition({});
            preview->transform().SetLocalRotation({});
            preview->transform().SetLocalScale(engine::Vec3(kPreviewScale));
        }
    }

    // With no characters, `_currentCharacter` stays empty, which is why UpdateUIOnShopClosed
    // checks it.
    if (!_characters.empty()) {
        auto inUse = std::ranges::find_if(_characters, [](const auto& character) { return character->inUse; });
        // If the third character is in use, its distance from the start is 2, and the slider goes
        // to node 2. If none is, the first is shown and the slider is left where it is.
        _currentCharacter = inUse == _characters.end() ? _characters.front() : *inUse;
        if (inUse != _characters.end())
            _characterSlider->feelGoodScroller().SlideToNode(static_cast<int>(inUse - _characters.begin()));
        ShowCurrentCharacterPreviewModel();
        UpdateCharacterInfo(*_currentCharacter);
    }

    presentation::ZefoTouchKit& touchKit = presentation::ZefoTouchKit::instance();
    // Only the tap does anything here, as the three drag handlers have empty bodies.
    touchKit.DragGestureStartEvent += {this, &CharacterSelection::IgnoreGesture};
    touchKit.DragGestureEvent += {this, &CharacterSelection::IgnoreDrag};
    touchKit.DragGestureEndEvent += {this, &CharacterSelection::IgnoreDragEnd};
    touchKit.tapGestureEvent += {this, &CharacterSelection::onTap};

    EnsureBalanceRecords(*_currencyStateModel);
    if (engine::Ref<ZefoShop> shop = ZefoShop::instance()) {
        // One closing calls for both handlers: this one refreshes the balances, the next the
        // current character's details.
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
    // The casts pick one of the two OnSyncCompleted overloads, as the name alone could mean
    // either. RemoveListeners mirrors this list with the same casts, so a listener added here
    // needs its counterpart there.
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

void CharacterSelection::UpdateCurrencyPanels() {
    // The panels are optional, and without them the store simply shows no balances to refresh.
    if (!_currencyPanels) return;
    _currencyPanels->UpdateEdgars();
    _currencyPanels->UpdateCoins();
}

void CharacterSelection::onShopClosedUpdateCurrencyPanels() {
    UpdateCurrencyPanels();
    InitFromDatabase();
}

void CharacterSelection::UpdateUIOnShopClosed() {
    // The data is read again first, so that the details are drawn from the new values and not from
    // those before the shop visit.
    InitFromDatabase();
    if (_currentCharacter) UpdateCharacterInfo(*_currentCharacter);
}

void CharacterSelection::onButtonBackTap() {
    presentation::LevelLoader::LoadMap();
}

// The back key takes the same way out as the button on the screen, so a change to onButtonBackTap
// holds for both.
bool CharacterSelection::OnButtonBackAndroid() {
    onButtonBackTap();
    return true;
}

}  // namespace glitzway::screens
