#pragma once

#include <vector>

#include "core/services/service.h"

namespace glitzway::presentation {

class IBackButtonListener {
public:
    virtual ~IBackButtonListener() = default;
    /// True when it has used the press up.
    virtual bool HandleBackButtonPress() = 0;
};

/// Something outside the game that may be covering it, and so hears the back key before any listener.
class IBackPressInterceptor {
public:
    virtual ~IBackPressInterceptor() = default;
    /// True when it has used the press up.
    virtual bool OnBackPressed() = 0;
};

class IBackButtonService : public virtual core::IService {
public:
    virtual void AddListener(engine::Ref<IBackButtonListener> listener) = 0;
    virtual void RemoveListener(engine::Ref<IBackButtonListener> listener) = 0;
    /// For a listener with nothing better to do: quits.
    virtual void DefaultBackButtonAction() = 0;
};

/// Offers each release of the back key to its listeners, newest first, until one takes it.
class BackButtonService : public core::MonoService, public IBackButtonService {
public:
    void SetInterceptor(engine::Ref<IBackPressInterceptor> interceptor) { _interceptor = interceptor; }

    void AddListener(engine::Ref<IBackButtonListener> listener) override;
    void RemoveListener(engine::Ref<IBackButtonListener> listener) override;
    void DefaultBackButtonAction() override;
    void Update() override;

private:
    engine::Ref<IBackPressInterceptor> _interceptor;
    std::vector<engine::Ref<IBackButtonListener>> _listeners;
};

class NullBackButtonService : public core::NullService, public IBackButtonService {
public:
    void AddListener(engine::Ref<IBackButtonListener>) override {}
    void RemoveListener(engine::Ref<IBackButtonListener>) override {}
    void DefaultBackButtonAction() override {}
};

}  // namespace glitzway::presentation
