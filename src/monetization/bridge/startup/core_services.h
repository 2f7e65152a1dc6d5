#pragma once

#include <string>

#include "engine/injection/injectable.h"
#include "presentation/back_key/back_button_service.h"
#include "presentation/scenes/scene_manager_events.h"

namespace glitzway::monetization {

/// The SDK gets the back key before the game, to close what it is showing.
class IOvraCoreServices : public presentation::IBackPressInterceptor {};

class OVraCoreServices : public engine::Injectable, public IOvraCoreServices {
public:
    bool OnBackPressed() override;
};

class NullOvraCoreServices : public engine::Injectable, public IOvraCoreServices {
public:
    bool OnBackPressed() override { return false; }
};

class ICrashTools : public presentation::IBreadCrumbs {
public:
    virtual void ClearAllBreadCrumbs() = 0;
};

/// Drops its crumbs while the SDK is not set up, which on a desktop it never is.
class OVraCrashTools : public engine::Injectable, public ICrashTools {
public:
    void AddBreadCrumb(const std::string& crumb) override;
    void ClearAllBreadCrumbs() override;
};

class NullOvraCrashTools : public engine::Injectable, public ICrashTools {
public:
    void AddBreadCrumb(const std::string& crumb) override;
    void ClearAllBreadCrumbs() override;
};

}  // namespace glitzway::monetization
