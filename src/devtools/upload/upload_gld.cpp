#include "devtools/upload/upload_gld.h"

#include "core/kernel/game_application.h"
#include "data/database/i_game_db.h"
#include "engine/base/application.h"
#include "engine/base/text.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/immediate/gui.h"

namespace glitzway::devtools {

namespace {

/// Of the screen's width, and of the button's own width.
constexpr float kButtonWidth = 0.45f;
constexpr float kButtonAspect = 0.3f;
/// Of the room left around the button, on each side.
constexpr float kCentred = 0.5f;

}  // namespace

void UploadGLD::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_gameDB, _modelSync, _syncConfigsSignal, _fanBonus, _interaction, _level, _scenerySet, _trackSegment, _item,
           _generalParameter, _category, _rank, _game, _coreGame, _map, _playerController, _iap, _itemGroup, _reward,
           _rewardItem, _collectible, _title, _text);
}

void UploadGLD::OnRegister() {
    GameView::OnRegister();
    OpenTheSeed();
}

void UploadGLD::OpenTheSeed() {
    // The database opened before this scene did, on the player's copy.
    if (!engine::Application::isEditor() || !engine::Contains(engine::Scenes::activeName(), "Upload")) return;
    _gameDB->InitLocalDB();
    data::Names tables;
    ForEachModel([&tables](const auto& model) {
        tables.emplace_back(std::decay_t<decltype(model)>::RecordType::GetTableName());
    });
    _syncConfigsSignal->Dispatch(tables);
}

void UploadGLD::OnGUI() {
    const float width = engine::Screen::size().x * kButtonWidth;
    const engine::Vec2 size{width, width * kButtonAspect};
    if (!engine::Gui::Button({(engine::Screen::size() - size) * kCentred, size}, kButton) ||
        std::exchange(_started, true)) {
        return;
    }
    OnClickUploadConfig();
}

void UploadGLD::OnClickUploadConfig() {
    ForEachModel([this](const auto& model) { UploadConfigModel(model); });
}

void UploadInitializer::Awake() {
    // The scene may come long after the kernel has started, when its event has been raised already.
    const engine::Ref<core::GameApplication> kernel = core::GameApplication::Existing();
    if (kernel && kernel->WiringServicesInitDone()) return OnInitDone();
    core::GameApplication::InitDone() += {this, &UploadInitializer::OnInitDone};
}

void UploadInitializer::OnDestroy() {
    core::GameApplication::InitDone() -= {this, &UploadInitializer::OnInitDone};
}

void UploadInitializer::OnInitDone() {
    core::GameApplication::InitDone() -= {this, &UploadInitializer::OnInitDone};
    engine::SetActive(_uploader, true);
}

void UploadConfig::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_gameDB, _modelSync, _item, _iap, _achievements, _generalParameter, _category, _text, _rank);
}

}  // namespace glitzway::devtools
