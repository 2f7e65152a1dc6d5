/*
 * Gives the rest of the bridge one handle on the native SDK's service manager, with a class for
 * each platform. On Android, Setup registers a delegate, starts the SDK and keeps the Java object
 * that comes back; the later calls go through that object. The editor class reports success
 * without touching Java, and the iOS class reports failure. CreateServiceManager picks among them.
 */
#include "monetization/bridge/platforms/service_managers.h"

#include "engine/java/java.h"
#include "monetization/bridge/hub/engine_sync_delegate.h"
#include "monetization/bridge/platforms/back_ends.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization {
namespace {

using namespace engine;

class AndroidOvraServiceMgr : public IOvraServiceManager {
public:
    bool Setup(const std::string& configJson, const std::optional<std::string>& language) override {
        try {
            return Start(configJson, language);
        } catch (const JavaError& error) {
            // A Java exception during the start ends as a plain false. The assignment in Start is
            // then not reached, so the stored object keeps its earlier value, which is null on a
            // first try.
            OvraUtils::LogException(error);
            return false;
        }
    }

    void SetLanguage(const std::string& language) override { Send("setLanguage", language); }
    void ReportLevel(int level) override { Send("reportLevel", level); }
    void PurchaseAd() override { Send("purchaseAd"); }
    void CancelPurchaseAd() override { Send("cancelPurchaseAd"); }
    void SetSceneName(const std::string& sceneName) override { Send("setSceneName", sceneName); }

    JavaObject JavaClass() const override { return Java::Class("com.norvik.ovrabase.core.ServiceManager"); }
    JavaObject GetEngineJavaObject() const override { return _serviceManagerJavaObject; }

private:
    bool Start(const std::string& configJson, const JavaText& language) {
        // Called on the class because no manager object exists yet. It comes before engineStart so
        // that the delegate is in place by the time the SDK runs.
        JavaClass().Call("setEngineSyncDelegate", EngineSyncDelegate::Create());
        const JavaObject startup = Java::New("com.norvik.ovrabase.engine.EngineStartupDelegate");
        if (!startup) {
            LogError("AndroidOvraServiceManager::Setup NULL Startup delegate ");
            return false;
        }
        _serviceManagerJavaObject =
            JavaClass().Call<JavaObject>("engineStart", configJson, OvraUtils::CurrentActivity(), language, startup);
        if (!_serviceManagerJavaObject) LogError("AndroidOvraServiceManager::Setup NULL OVRA Service Manager ");
        return bool(_serviceManagerJavaObject);
    }

    template <class... Args>
    void Send(std::string_view method, const Args&... arguments) const {
        // Calls made before a successful Setup are dropped, not queued: a language sent too early
        // has to be sent again.
        if (_serviceManagerJavaObject) _serviceManagerJavaObject.Call(method, arguments...);
    }

    JavaObject _serviceManagerJavaObject;
};

class EditorOvraServiceMgr : public IOvraServiceManager {
    bool Setup(const std::string&, const std::optional<std::string>&) override {
        LogInfo("EngineEditor::initializeOvraService stub");
        return true;
    }
};

/// This build has no native library for iOS, so the SDK never starts there.
class IphoneOvraServiceMgr : public IOvraServiceManager {
    bool Setup(const std::string&, const std::optional<std::string>&) override { return false; }
    std::string GetStore() const override { return "apple"; }
    std::optional<std::string> GetAppID() const override { return "What"; }
};

}  // namespace

std::unique_ptr<IOvraServiceManager> CreateServiceManager() {
    // Tested before a back end is chosen, so callers must be ready for a null pointer here.
    if (Application::platform() == Platform::Desktop) return nullptr;
    return CreateBackEnd<AndroidOvraServiceMgr, EditorOvraServiceMgr, IphoneOvraServiceMgr, IOvraServiceManager>(
        "OVRAMgr");
}

}  // namespace glitzway::monetization
