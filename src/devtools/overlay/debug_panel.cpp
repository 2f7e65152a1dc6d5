#include "devtools/overlay/debug_panel.h"

#include "core/config/app_info.h"
#include "core/config/configuration_service.h"
#include "data/clock/server_time.h"
#include "data/database/unit_of_work.h"
#include "data/parameters/general_parameter_config_model.h"
#include "data/settings/settings_state_model.h"
#include "devtools/suites/energy_test_suite.h"
#include "devtools/suites/publishing_test_suite.h"
#include "devtools/suites/store_test_suite.h"
#include "engine/base/application.h"
#include "engine/base/text.h"
#include "engine/resources/project_settings.h"
#include "engine/resources/resources.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "monetization/providers/sdk_signals.h"
#include "presentation/debug/debug_loading_view.h"
#include "presentation/debug/test_suite_view.h"
#include "server/reachability/network_check.h"
#include "social/friends/social_sync.h"
#include "social/game_services/i_social_service.h"

namespace glitzway::devtools {

using namespace engine;

namespace {

/// Where the log scrolls to as a line comes in.
constexpr Vec2 kLogScrollVelocity{0, 80};

/// See-through lets the game be read and played under the log: its buttons go still and the pointer goes through.
void SetTransparency(bool transparent, std::initializer_list<Ref<Button>> buttons, const Ref<ScrollView>& scrollRect,
                     const Ref<Image>& background) {
    for (const Ref<Button>& button : buttons) {
        if (button) button->SetInteractable(!transparent);
    }
    if (scrollRect) {
        if (const Ref<Image> image = scrollRect->GetComponent<Image>()) image->SetRaycastTarget(!transparent);
    }
    if (background) background->SetColor(background->color().WithAlpha(transparent ? 0 : 1));
}

void MailLog(const data::GeneralParameterConfigModel& parameters, const DebugLogBuffer& log) {
    const std::string address = parameters.GetString("KESHAdminEmail", kDefaultAdminEmail);
    LogInfo("DebugPanel: Email sent to {} body: {}", address, log.text());
    Application::OpenUrl(DeviceLogMailUrl(address, Project().productName, log.text()));
}

void AppendToLog(std::string_view line, DebugLogBuffer& debugData, DebugLogBuffer& logData,
                 const Ref<ScrollView>& scrollRect) {
    debugData.Append(line);
    logData.Append(line);
    if (scrollRect) scrollRect->SetVelocity(kLogScrollVelocity);
}

void ClearLabel(const Ref<Text>& log) {
    if (!log) return;
    log->SetText("");
    Transform& label = log->transform();
    label.SetLocalPosition({label.localPosition().x, 0, label.localPosition().z});
}

}  // namespace

void DebugCanvas::Describe(Fields& fields) {
    fields("debugPanel", _debugPanel);
    fields("playerIdInput", _playerIdInput);
    fields.Handler("ToggleDebugPanel", this, &DebugCanvas::ToggleDebugPanel);
    fields.Handler("SelectPlayerId", this, &DebugCanvas::SelectPlayerId);
}

void DebugCanvas::Start() {
    MainView::Start();
    engine::SetActive(_debugPanel, false);
    if (presentation::DebugLoadingView::Instance()) return;
    if (const Ref<GameObject> console = Resources::LoadTemplate(kLoadingConsole)) Instantiate(console);
    _loadingLogFeed.emplace();
    _loadingLogFeed->OnLogEvent() += [](LogLevel level, const std::string& line) {
        presentation::DebugLoadingView::Norvik_Logger_MessageLogged(line, "", level);
    };
}

void DebugCanvas::ToggleDebugPanel() {
    engine::ToggleActive(_debugPanel);
}

void DebugCanvas::SelectPlayerId() {
    if (!_playerIdInput) return;
    _playerIdInput->SetText(Trim(_playerIdInput->text()));
    LogInfo("Debug - set player ID to {}", _playerIdInput->text());
}

void DebugButton::Describe(Fields& fields) {
    fields("debugPanel", _debugPanel);
    fields("debugDetailsView", _debugDetailsView);
    fields("toggle", _toggle);
    fields.Handler("ToggleOnClick", this, &DebugButton::ToggleOnClick);
}

void DebugButton::Update() {
    const bool shown = (_debugPanel && _debugPanel->activeSelf()) || (_gameDebugView && _gameDebugView->activeSelf());
    engine::SetActive(_toggle, !shown);
}

void DebugButton::OnRegister() {
    GameView::OnRegister();
    if (const Ref<GameObject> game = Resources::LoadTemplate(kGameDebugCanvas)) {
        _gameDebugView = Instantiate(game);
        _gameDebugView->SetPersistent(true);
        _gameDebugView->SetActive(false);
        Console().Log(Tag(), "Loaded game debug canvas...");
    }
}

void DebugButton::ToggleOnClick() {
    if (!_gameDebugView) return engine::ToggleActive(_debugPanel);
    const bool gameShown = _gameDebugView->activeSelf();
    const bool panelShown = _debugPanel && _debugPanel->activeSelf();
    engine::SetActive(_debugPanel, gameShown);
    _gameDebugView->SetActive(!gameShown && !panelShown);
}

void DebugDetailsView::Describe(Fields& fields) {
    fields("ClearLogBttn", _clearLogBttn);
    fields("SendEmailBttn", _sendEmailBttn);
    fields("log", _log);
    fields("scrollRect", _scrollRect);
    fields("debugViewBackground", _debugViewBackground);
    fields.Handler("ClearLog", this, &DebugDetailsView::ClearLog);
    fields.Handler("ReportLog", this, &DebugDetailsView::ReportLog);
    fields.Handler("TransparencyToggle", this, &DebugDetailsView::TransparencyToggle);
}

void DebugDetailsView::Inject(Injector& inject) {
    MainView::Inject(inject);
    inject(_generalParameterConfigModel);
}

void DebugDetailsView::OnEnable() {
    _debugPanelLogger.emplace();
    _debugPanelLogger->OnLogEvent() += {this, &DebugDetailsView::UpdateLogView};
}

void DebugDetailsView::OnDisable() {
    // The capture stays in place; this view only stops listening.
    if (_debugPanelLogger) _debugPanelLogger->OnLogEvent() -= {this, &DebugDetailsView::UpdateLogView};
}

void DebugDetailsView::UpdateLogView(LogLevel, std::string line) {
    AppendToLog(line, _debugData, _logData, _scrollRect);
}

void DebugDetailsView::Update() {
    if (_log) _log->SetText(_logData.text());
}

void DebugDetailsView::ClearLog() {
    _debugData.Clear();
    _logData.Clear();
    ClearLabel(_log);
}

void DebugDetailsView::ReportLog() {
    MailLog(*_generalParameterConfigModel, _debugData);
}

void DebugDetailsView::TransparencyToggle() {
    _transparency = !_transparency;
    SetTransparency(_transparency, {_sendEmailBttn, _clearLogBttn}, _scrollRect, _debugViewBackground);
}

void DebugPanel::Describe(Fields& fields) {
    fields("localTime", _localTime);
    fields("serverAddress", _serverAddress);
    fields("playerId", _playerId);
    fields("playerIdToSwitch", _playerIdToSwitch);
    fields("detailsView", _detailsView);
    fields("fakeNoNetworkToggle", _fakeNoNetworkToggle);
    fields("noAdsToggle", _noAdsToggle);
    fields("AdditionalDebugPanel", _additionalDebugPanel);
    fields("ClearLogBttn", _clearLogBttn);
    fields("SendEmailBttn", _sendEmailBttn);
    fields("scrollRect", _scrollRect);
    fields("debugViewBackground", _debugViewBackground);
    fields.Handler("ClearLog", this, &DebugPanel::ClearLog);
    fields.Handler("ReportLog", this, &DebugPanel::ReportLog);
    fields.Handler("TransparencyToggle", this, &DebugPanel::TransparencyToggle);
    fields.Handler("ToggleLoadingLog", this, &DebugPanel::ToggleLoadingLog);
    fields.Handler("OnSkipTime", this, &DebugPanel::OnSkipTime);
    fields.Handler("ToggleFakeNoConnection", this, &DebugPanel::ToggleFakeNoConnection);
    fields.Handler("ToggleNoAds", this, &DebugPanel::ToggleNoAds);
    fields.Handler("OnTestLogging", this, &DebugPanel::OnTestLogging);
    fields.Handler("ToggleAdditionalDebugPanel", this, &DebugPanel::ToggleAdditionalDebugPanel);
    fields.Handler("ResetAchievements", this, &DebugPanel::ResetAchievements);
    fields.Handler("RestartApp", this, &DebugPanel::RestartApp);
    fields.Handler("OnTestEnergy", this, &DebugPanel::OnTestEnergy);
    fields.Handler("OnTestPublishing", this, &DebugPanel::OnTestPublishing);
    fields.Handler("OnTestStore", this, &DebugPanel::OnTestStore);
    fields.Handler("OnTestRequests", this, &DebugPanel::OnTestRequests);
    fields.Handler("OnTestEvents", this, &DebugPanel::OnTestEvents);
    fields.Handler("OnTestTeams", this, &DebugPanel::OnTestTeams);
    fields.Handler("OnTestSocial", this, &DebugPanel::OnTestSocial);
}

void DebugPanel::Inject(Injector& inject) {
    MainView::Inject(inject);
    inject(_serverTime, _networkCheck, _playerInfoService, _configurationService, _settingsStateModel, _socialService,
           _socialSync, _restartAppSignal, _generalParameterConfigModel);
    _binder = &inject.binder();
}

void DebugPanel::LoadModal(const std::shared_ptr<presentation::TestSuite>& suite, std::string_view modalPrefab) {
    const Ref<GameObject> prefab = Resources::LoadTemplate(modalPrefab);
    if (!prefab) return LogError("DebugPanel: there is no template {}", modalPrefab);
    const Ref<GameObject> list = Instantiate(prefab, {.parent = transform().parent()});
    list->transform().SetLocalScale(Vec3(1));
    list->transform().SetLocalPosition({});
    const Ref<presentation::TestSuiteView> view = list->GetComponent<presentation::TestSuiteView>();
    if (!view) return LogError("DebugPanel: {} shows no test suite", modalPrefab);
    view->SetData(suite);
    view->LoadTestCaseViews();
    view->OpenedInPlace();
}

void DebugPanel::OnRegister() {
    MainView::OnRegister();
    RefreshUI();
    if (_playerIdToSwitch) _playerIdToSwitch->onEndEdit += {this, &DebugPanel::OnSubmitNewPlayerId};
    if (_detailsView) _log = _detailsView->GetComponentInChildren<Text>(Search::IncludeInactive);
}

void DebugPanel::UpdateLogView(LogLevel, std::string line) {
    AppendToLog(line, _debugData, _logData, _scrollRect);
}

void DebugPanel::ClearLog() {
    _debugData.Clear();
    _logData.Clear();
    ClearLabel(_log);
}

void DebugPanel::ReportLog() {
    MailLog(*_generalParameterConfigModel, _debugData);
}

void DebugPanel::ToggleLoadingLog() {
    if (const auto console = presentation::DebugLoadingView::Instance()) console->ToggleLogPanel();
}

void DebugPanel::TransparencyToggle() {
    _transparency = !_transparency;
    SetTransparency(_transparency, {_sendEmailBttn, _clearLogBttn}, _scrollRect, _debugViewBackground);
}

void DebugPanel::RefreshUI() {
    // Setting a toggle raises its change, which must not flip the setting back.
    const bool wasRefreshing = std::exchange(_refreshing, true);
    if (_serverAddress) _serverAddress->SetText("Server:" + _configurationService->GetServerUrl());
    if (_fakeNoNetworkToggle) _fakeNoNetworkToggle->SetIsOn(_networkCheck->IsFakingNoConnection());
    if (_noAdsToggle) _noAdsToggle->SetIsOn(!_settingsStateModel->ShowingAds());
    _refreshing = wasRefreshing;
}

void DebugPanel::Update() {
    if (_localTime) _localTime->SetText(data::ServerTime::ToServerString(_serverTime->GetLocalTime()));
    if (_playerId) _playerId->SetText(_playerInfoService->PlayerId());
}

void DebugPanel::OnSkipTime(const std::string& skipTimeType) {
    const std::optional<SkipTimeType> type = ParseEnum<SkipTimeType>(skipTimeType);
    if (!type) return LogWarning("DebugPanel: there is no time to skip called {}", skipTimeType);
    const TimeSpan step = *type == SkipTimeType::Day    ? TimeSpan::FromDays(1)
                          : *type == SkipTimeType::Hour ? TimeSpan::FromHours(1)
                                                        : TimeSpan::FromMinutes(1);
    _serverTime->SetSkipTimeForDebug(_serverTime->SkipTimeForDebug() + step);
}

void DebugPanel::ToggleFakeNoConnection() {
    if (_refreshing) return;
    _networkCheck->SetFakeNoConnection(!_networkCheck->IsFakingNoConnection());
    RefreshUI();
}

void DebugPanel::ToggleNoAds() {
    if (_refreshing) return;
    {
        data::UnitOfWork work(*_settingsStateModel);
        _settingsStateModel->SetNoAds(_settingsStateModel->ShowingAds());
    }
    RefreshUI();
}

void DebugPanel::OnSubmitNewPlayerId(const std::string& newPlayerId) {
    // A blank around the id, easily typed or pasted, would name another player.
    _socialSync->SwitchUser(std::string(Trim(newPlayerId)));
}

void DebugPanel::OnTestLogging() {
    engine::ToggleActive(_detailsView);
}

void DebugPanel::ToggleAdditionalDebugPanel() {
    engine::ToggleActive(_additionalDebugPanel);
}

void DebugPanel::ResetAchievements() {
    _socialService->ResetAllAchievements();
}

void DebugPanel::RestartApp() {
    _restartAppSignal->Dispatch();
}

void DebugPanel::OnTestEnergy() {
    LoadModalWithTestSuite<EnergyTestSuite>(presentation::TestSuiteView::kTemplate);
}

void DebugPanel::OnTestPublishing() {
    LoadModalWithTestSuite<PublishingTestSuite>(presentation::TestSuiteView::kTemplate);
}

void DebugPanel::OnTestStore() {
    LoadModalWithTestSuite<StoreTestSuite>(presentation::TestSuiteView::kTemplate);
}

}  // namespace glitzway::devtools
