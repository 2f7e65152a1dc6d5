#pragma once

#include <cstdint>

#include "engine/types/enum_names.h"
#include "monetization/bridge/ovra_service.h"

namespace glitzway::monetization {

/// What the SDK makes of a return to the foreground.
enum class AppLifeCycleResumeState { ALCRS_NONE, ALCRS_RESUME, ALCRS_NEW_SESSION, ALCRS_RESTART_APP };

inline void DescribeEnum(engine::EnumNames<AppLifeCycleResumeState>& names) {
    names.InOrder({"ALCRS_NONE", "ALCRS_RESUME", "ALCRS_NEW_SESSION", "ALCRS_RESTART_APP"});
}

/// Keeps the SDK informed of the app's life cycle. Nothing is passed on before the native SDK has started.
class IOvraAppLifeCycleManager : public IOvraService {
public:
    virtual AppLifeCycleResumeState OnResume() = 0;
    virtual void OnPaused() = 0;
    virtual void SetConfigParams(std::int64_t sessionTime, std::int64_t restartTime, std::int64_t ovraReadyTimeout) = 0;
    /// True when the SDK has used up the back key.
    virtual bool OnBackPressed() = 0;
    /// The game can show adverts now.
    virtual void AppIsReady() = 0;
    virtual void OnStop() = 0;
    virtual void OnStart() = 0;
    virtual void OnDestroy() = 0;
};

std::unique_ptr<IOvraService> CreateOvraAppLifeCycleManager();

}  // namespace glitzway::monetization
