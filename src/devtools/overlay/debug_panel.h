#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/views/game_view.h"
#include "devtools/overlay/debug_log.h"
#include "engine/injection/injection_binder.h"
#include "presentation/debug/test_suite.h"

namespace glitzway::engine {
class Button;
class Image;
class InputField;
class ScrollView;
class Text;
class Toggle;
}  // namespace glitzway::engine

namespace glitzway::core {
class ConfigurationService;
class PlayerInfoService;
}  // namespace glitzway::core

namespace glitzway::data {
class GeneralParameterConfigModel;
class ServerTime;
class SettingsStateModel;
}  // namespace glitzway::data

namespace glitzway::server {
class NetworkCheck;
}  // namespace glitzway::server

namespace glitzway::social {
class ISocialService;
class SocialSync;
}  // namespace glitzway::social

namespace glitzway::monetization {
struct OvraRestartAppSignal;
}

namespace glitzway::devtools {

/// The support address when the parameters name none.
inline constexpr std::string_view kDefaultAdminEmail = "support@glitzway.example.org";

/// The root of the overlay. Its panel starts hidden. It brings the loading log with it, and feeds it the warnings and
/// errors that the game logs from then on.
class DebugCanvas : public core::MainView {
public:
    static constexpr const char* kTemplate = "Debug/DebugCanvas";
    static constexpr const char* kLoadingConsole = "Debug/LoadingConsole";

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void ToggleDebugPanel();
    /// Trims the typed player id where it stands, and logs it.
    void SelectPlayerId();

private:
    engine::Ref<engine::GameObject> _debugPanel;
    engine::Ref<engine::InputField> _playerIdInput;
    std::optional<DebugPanelLogger> _loadingLogFeed;
};

/// The overlay's one button. With a game debug canvas it goes: game canvas, framework panel, closed. It stands aside
/// while either is shown, since each has its own way on and out.
class DebugButton : public core::GameView {
public:
    static constexpr const char* kGameDebugCanvas = "Debug/GameDebugCanvas";
    enum class DebugState { DebugPanelClosed, ShowingGameSpecificDebug, ShowingKeshDebug };

    void Describe(engine::Fields& fields) override;
    void Update() override;
    void ToggleOnClick();

private:
    void OnRegister() override;

    engine::Ref<engine::GameObject> _toggle;
    engine::Ref<engine::GameObject> _debugPanel;
    engine::Ref<engine::GameObject> _debugDetailsView;
    engine::Ref<engine::GameObject> _gameDebugView;
};

/// The log as it comes, to read on the device or to mail.
class DebugDetailsView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnEnable() override;
    void OnDisable() override;

    void ClearLog();
    void ReportLog();
    void TransparencyToggle();
    void ToggleLoadingLog();
    const DebugLogBuffer& debugData() const { return _debugData; }

private:
    void Update() override;
    void UpdateLogView(engine::LogLevel level, std::string line);

    engine::Injected<data::GeneralParameterConfigModel> _generalParameterConfigModel;
    engine::Ref<engine::Button> _clearLogBttn, _sendEmailBttn;
    engine::Ref<engine::Text> _log;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<engine::Image> _debugViewBackground;
    DebugLogBuffer _debugData, _logData;
    std::optional<DebugPanelLogger> _debugPanelLogger;
    bool _transparency = false;
};

/// What a tester needs at hand: the server, the player and the clock, time skips, a faked lost connection, adverts
/// off, another player, and the log.
class DebugPanel : public core::MainView {
public:
    enum class SkipTimeType { Day, Hour, Minute };
    friend void DescribeEnum(engine::EnumNames<SkipTimeType>& names) { names.InOrder({"Day", "Hour", "Minute"}); }

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;

    /// "Day", "Hour" or "Minute"; anything else is logged and skips nothing.
    void OnSkipTime(const std::string& skipTimeType);
    void ToggleFakeNoConnection();
    void ToggleNoAds();
    void OnSubmitNewPlayerId(const std::string& newPlayerId);
    void OnTestLogging();
    void ToggleAdditionalDebugPanel();
    void ResetAchievements();
    void RestartApp();
    void RefreshUI();
    /// The panel keeps a log of its own, which nothing writes to: these clear the label it shares with the log view,
    /// and mail an empty log.
    void ClearLog();
    void ReportLog();
    void TransparencyToggle();
    void ToggleLoadingLog();

    /// Each opens the list of one service's tests.
    void OnTestEnergy();
    void OnTestPublishing();
    void OnTestStore();
    void OnTestRequests();
    void OnTestEvents();
    void OnTestTeams();
    void OnTestSocial();

    /// A new suite of that type, with its tests, in a list under the panel. A service's suite gets a button that calls
    /// this with the list's template.
    template <class Suite>
    void LoadModalWithTestSuite(std::string_view modalPrefab) {
        auto suite = std::make_shared<Suite>();
        _binder->Inject(*suite);
        LoadModal(suite, modalPrefab);
    }

private:
    void LoadModal(const std::shared_ptr<presentation::TestSuite>& suite, std::string_view modalPrefab);
    void OnRegister() override;
    void Update() override;
    /// As the log view's; nothing calls it.
    void UpdateLogView(engine::LogLevel level, std::string line);

    engine::Injected<data::ServerTime> _serverTime;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<core::PlayerInfoService> _playerInfoService;
    engine::Injected<core::ConfigurationService> _configurationService;
    engine::Injected<data::SettingsStateModel> _settingsStateModel;
    engine::Injected<social::ISocialService> _socialService;
    engine::Injected<social::SocialSync> _socialSync;
    engine::Injected<data::GeneralParameterConfigModel> _generalParameterConfigModel;
    engine::Injected<monetization::OvraRestartAppSignal> _restartAppSignal;

    engine::Ref<engine::Text> _localTime, _serverAddress, _playerId;
    engine::Ref<engine::InputField> _playerIdToSwitch;
    engine::Ref<engine::GameObject> _detailsView, _additionalDebugPanel;
    engine::Ref<engine::Toggle> _fakeNoNetworkToggle, _noAdsToggle;
    engine::Ref<engine::Button> _clearLogBttn, _sendEmailBttn;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<engine::Image> _debugViewBackground;
    engine::Ref<engine::Text> _log;
    DebugLogBuffer _debugData, _logData;
    bool _transparency = false;
    bool _refreshing = false;
    engine::InjectionBinder* _binder = nullptr;
};

}  // namespace glitzway::devtools
