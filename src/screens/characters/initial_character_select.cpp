/*
 * Runs the first choice between two starting characters. CreateCharSelectScreen puts the template
 * on screen; Start then fills both sides from the catalogue, listens for a sync and the back
 * button, and locks the buttons briefly. A click goes through Choose, which writes the character
 * to the inventory unless a sync is under way. The screen ends in one of two ways:
 * CloseCharacterSelectScreen loads the first level, or a completed sync that finds a character in
 * use destroys the screen and brings the map back.
 */
#include "screens/characters/initial_character_select.h"

#include <ranges>

#include "data/database/unit_of_work.h"
#include "data/economy/currency_key.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "presentation/loading/level_loader.h"
#include "runner/camera/camera_render_manager.h"
#include "screens/characters/check_is_there_default_character.h"
#include "screens/sounds.h"
#include "util/routines/routine_manager.h"
#include "util/scene/scene_object_extensions.h"

namespace glitzway::screens {

namespace {

constexpr std::string_view kCharacterCategory = "char";
constexpr std::string_view kFirstLevel = "1";
constexpr int kStartingCoins = 1000;
constexpr float kButtonsLockedSeconds = 0.75f;
constexpr float kModelScale = 900;
constexpr std::string_view kMapModel = "The Map Model";
constexpr std::string_view kBoyButton = "Canvas/Characters/BoyPanel/BTNBoy(Orange)";
constexpr std::string_view kGirlButton = "Canvas/Characters/GirlPanel/BTNGirl(Orange)";

bool HasProperty(const data::ItemConfigData& item, std::string_view id) {
    return data::FindProperty(item.properties, id) != nullptr;
}

// Empty both when the property is absent and when it does not parse, so the caller treats the two
// alike.
std::optional<int> Order(const data::ItemConfigData& item) {
    const data::GenericPropertyData* order = data::FindProperty(item.properties, "order");
    return order ? engine::ParseInt(order->value) : std::nullopt;
}

/// A locked control is switched off rather than greyed, so that the cards keep their colours.
void Lock(const engine::Ref<engine::Button>& button, bool locked) {
    if (button) button->SetEnabled(!locked);
}

// The list is taken by value because a coroutine keeps its parameters across the wait; a reference
// to the caller's temporary would dangle by the time it resumes.
engine::Coroutine UnlockAfter(float seconds, std::vector<engine::Ref<engine::Button>> buttons) {
    co_yield engine::Seconds{seconds};
    for (const auto& button : buttons) Lock(button, false);
}

}  // namespace

void InitialCharacterSelect::CreateCharSelectScreen() {
    engine::Ref<engine::GameObject> resource = engine::Resources::LoadTemplate(kResource);
    if (!resource) return engine::LogError("there is no template {}", kResource);
    CharSelectScreenObj = engine::Instantiate(resource);
    // Comes last, so a missing template leaves the camera running. OnDestroy switches it on again.
    runner::CameraRenderManager::Deactivate();
}

void InitialCharacterSelect::Describe(engine::Fields& fields) {
    fields("boyBtnRect", _boyBtnRect);
    fields("girlBtnRect", _girlBtnRect);
    fields("boyBackGroundBtn", _boyBackGroundBtn);
    fields("girlBackGroundBtn", _girlBackGroundBtn);
    fields("anchorBoyPosition", _anchorBoyPosition);
    fields("anchorGirlPosition", _anchorGirlPosition);
    fields.Handler("onBoyClickHandler", this, &InitialCharacterSelect::onBoyClickHandler);
    fields.Handler("onGirlClickHandler", this, &InitialCharacterSelect::onGirlClickHandler);
}

void InitialCharacterSelect::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_inventory, _itemConfigModel, _matchState, _playerState, _startModelSyncSignal, _completeModalSyncSignal,
           _currencyState, _deltaDNAManagerEvents, _backButtonManager, _socialSync);
}

void InitialCharacterSelect::Start() {
    GameView::Start();
    // The background animation reaches the screen through this static when its pulse is over.
    instance = engine::Ref<InitialCharacterSelect>(*this);
    ChooseDefaultCharacter();
    _startModelSyncSignal->AddOnce({this, &InitialCharacterSelect::SyncStarted});
    _completeModalSyncSignal->AddOnce({this, &InitialCharacterSelect::SyncCompleted});
    _backButtonManager->AddBackButtonHandler({this, &InitialCharacterSelect::OnButtonBackAndroid});
    // The four buttons stay off for 0.75 seconds, so a tap in that time chooses nothing.
    for (const auto& button : {_boyBtnRect, _girlBtnRect, _boyBackGroundBtn, _girlBackGroundBtn}) {
        Lock(button, true);
    }
    util::RoutineManager::Core().startRoutine(
        *this, UnlockAfter(kButtonsLockedSeconds, {_boyBtnRect, _girlBtnRect, _boyBackGroundBtn, _girlBackGroundBtn}));
    // Kept in a member because SyncCompleted has to switch the same object on again.
    _map = engine::GameObject::Find(kMapModel);
    engine::SetActive(_map, false);
}

// Undoes what Start set up. The sync listeners are removed even though they were added for one
// call, since the screen can go before either signal has fired.
void InitialCharacterSelect::OnDestroy() {
    _startModelSyncSignal->RemoveListener({this, &InitialCharacterSelect::SyncStarted});
    _completeModalSyncSignal->RemoveListener({this, &InitialCharacterSelect::SyncCompleted});
    _backButtonManager->RemoveBackButtonHandler({this, &InitialCharacterSelect::OnButtonBackAndroid});
    runner::CameraRenderManager::Activate();
    GameView::OnDestroy();
}

// An odd order goes to the boy's side and an even one to the girl's: 1 is boy, 2 is girl. The
// catalogue is walked from last to first, so if two defaults share a side, the earlier entry is
// written last and its id and data stay.
void InitialCharacterSelect::ChooseDefaultCharacter() {
    for (const data::ItemConfigData& config : std::views::reverse(_itemConfigModel->GetAllConfigs())) {
        if (config.category != kCharacterCategory || !HasProperty(config, "defaultChar")) continue;
        const std::optional<int> order = Order(config);
        if (!order) {
            engine::LogError("the default character {} has no order, so it is neither boy nor girl", config.id);
            continue;
        }
        if (*order % 2 != 0) {
            _boyID = config.id;
            _boyConfigData = config;
            ShowModel(config, _anchorBoyPosition, kBoyButton, boyName);
        } else {
            _girlID = config.id;
            _girlConfigData = config;
            ShowModel(config, _anchorGirlPosition, kGirlButton, girlName);
        }
    }
}

// Places the model and the name independently: a missing model or anchor is logged and the label
// is still filled. The label parameter is an output, set to null when the button's text is not
// found.
void InitialCharacterSelect::ShowModel(const data::ItemConfigData& config, const engine::Ref<engine::Transform>& anchor,
                                       std::string_view buttonPath, engine::Ref<engine::Text>& label) {
    const std::optional<data::AssetData> path = _itemConfigModel->GetAsset(config.id, "gameModelPrefabPath");
    // A path value of "Star" gives "UnlockPrefabs/Star_Unlock". Without a path nothing is loaded,
    // and the string serves only the log line.
    const std::string resource = fmt::format("UnlockPrefabs/{}_Unlock", path ? path->value : "");
    engine::Ref<engine::GameObject> model = path ? engine::Resources::LoadTemplate(resource) : nullptr;
    if (model && anchor) {
        _character3DObj = engine::Instantiate(model, {.parent = anchor});
        _character3DObj->transform().SetLocalPosition({});
        _character3DObj->transform().SetLocalScale(engine::Vec3(kModelScale));
        // A canvas draws only the models on its own layer.
        if (const engine::Canvas* canvas = engine::Canvas::RootOf(anchor->gameObject()))
            util::SceneObjectExtensions::MoveToLayer(*_character3DObj, canvas->gameObject().layer());
    } else {
        engine::LogError("the default character {} has no model {}", config.id, resource);
    }

    engine::Ref<engine::Transform> button = transform().Find(fmt::format("{}/Text", buttonPath));
    label = button ? button->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!label) return;
    std::string name = config.name;
    // Each space becomes a line break, so "Big Star" stands on two lines.
    std::ranges::replace(name, ' ', '\n');
    label->SetText(name);
}

void InitialCharacterSelect::onBoyClickHandler() {
    // The chosen side keeps its colours while the other greys.
    Lock(_boyBtnRect, true);
    Lock(_boyBackGroundBtn, true);
    Choose(_boyID, _boyConfigData);
}

void InitialCharacterSelect::onGirlClickHandler() {
    Lock(_girlBtnRect, true);
    Lock(_girlBackGroundBtn, true);
    Choose(_girlID, _girlConfigData);
}

// Expects the handler to have locked the chosen side's two buttons already, since
// SetSelectablesInteractable tells them from the rest by that. The config is empty when the
// catalogue gave this side no default, and the event then gets an empty name.
void InitialCharacterSelect::Choose(const std::string& charID, const std::optional<data::ItemConfigData>& config) {
    if (_allowProgress) {
        engine::AudioManager::PlaySound(sounds::kPress);
        SetInInventoryPlayerChar(charID);
        _deltaDNAManagerEvents->InitialCharacterSelectEvent(config ? config->name : "");
    }
    SetSelectablesInteractable(false);
}

// The player receives both characters and only the chosen one is put in use. One unit of work
// spans the two grants, the choice and the starting coins.
void InitialCharacterSelect::SetInInventoryPlayerChar(const std::string& charID) {
    data::UnitOfWork work(*_inventory);
    _inventory->IncreaseQuantity(_girlID, 1);
    _inventory->IncreaseQuantity(_boyID, 1);
    _inventory->SetItemInUse(charID);
    _currencyState->IncreaseCurrency(data::CurrencyKey::SOFT, kStartingCoins);
}

void InitialCharacterSelect::SetSelectablesInteractable(bool interactable) {
    for (const auto& selectable : gameObject().GetComponentsInChildren<engine::Selectable>())
        selectable->SetInteractable(interactable);
    if (interactable) return;
    // The chosen side's buttons were disabled by Lock, so they are the ones picked out here. Made
    // interactable again they lose the grey, yet being disabled they still take no tap. After a
    // tap on the boy's side, the girl's buttons stay enabled but not interactable.
    for (const auto& button : {_boyBtnRect, _girlBtnRect, _boyBackGroundBtn, _girlBackGroundBtn}) {
        if (button && !button->enabled()) button->SetInteractable(true);
    }
}

// These references are static and would outlive the screen, so both ways of ending it drop them.
void InitialCharacterSelect::ClearStatics() {
    CharSelectScreenObj = nullptr;
    girlName = nullptr;
    boyName = nullptr;
}

void InitialCharacterSelect::CloseCharacterSelectScreen() {
    // The pop-up stays, under the loading screen that fades in over it, until the scene goes: closed now, it would
    // uncover a map without its world for as long as that fade lasts.
    ClearStatics();
    {
        // The inner block ends this unit of work before the scores are refreshed and the level
        // load begins.
        data::UnitOfWork work(*_playerState);
        _playerState->setLastStartedLevel(1);
        _matchState->StartMatchInLevel(kFirstLevel);
    }
    // The first run shows the next friend to beat, whose score is that of the first level.
    _socialSync->RefreshRelationsScores(std::string(kFirstLevel));
    presentation::LevelLoader::LoadLevel();
}

// From here until SyncCompleted, Choose writes nothing to the inventory and sends no event.
void InitialCharacterSelect::SyncStarted() {
    _allowProgress = false;
    engine::LogWarning("MODEL: start");
}

void InitialCharacterSelect::SyncCompleted() {
    _allowProgress = true;
    engine::LogWarning("MODEL: ended");
    // The sync may have brought a character in use from an earlier game. If it did not, the screen
    // stays and the player still has to choose.
    const auto items = _inventory->GetItemsInUse();
    if (std::ranges::none_of(items, [](const data::ItemData& item) { return item.category == kCharacterCategory; }))
        return;
    ClearStatics();
    engine::Destroy(engine::Ref<engine::GameObject>(gameObject()));
    // Reads a member after Destroy was called on this object's own game object, so it relies on
    // the object living until this method returns.
    engine::SetActive(_map, true);
    // Back on the map, the pop-ups queued behind the choice, such as the daily reward, take their turn.
    if (auto check = engine::FindObjectOfType<CheckIsThereDefaultCharacter>()) check->Hide();
}

}  // namespace glitzway::screens
