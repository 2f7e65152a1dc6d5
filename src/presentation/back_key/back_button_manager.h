#pragma once

#include <functional>
#include <vector>

#include "engine/injection/injector.h"
#include "presentation/back_key/back_button_service.h"

namespace glitzway::presentation {

/// A screen's answer to the back key, as `{this, &Screen::OnBack}`. The method answers true to be dropped afterwards.
class BackButtonHandlerDelegate {
public:
    template <class T, class Class>
    BackButtonHandlerDelegate(T* object, bool (Class::*method)())
        : _identity(object, method), _call([object, method] { return (object->*method)(); }) {}

    bool isAlive() const { return static_cast<bool>(_identity); }
    bool operator()() const { return _call(); }
    bool operator==(const BackButtonHandlerDelegate& other) const { return _identity == other._identity; }

private:
    engine::Delegate<> _identity;
    std::function<bool()> _call;
};

/// The screens' stack of back handlers: only the newest hears a press. That of a destroyed screen is dropped.
class BackButtonManager : public engine::Injectable, public IBackButtonListener {
public:
    void Inject(engine::Injector& inject) override { inject(_backButtonService); }
    void PostConstruct() override { _backButtonService->AddListener(this); }

    /// One that is on the stack already stays where it is.
    void AddBackButtonHandler(const BackButtonHandlerDelegate& handler);
    /// During a press, it takes effect when the press has been handled.
    void RemoveBackButtonHandler(const BackButtonHandlerDelegate& handler);
    void clearAll();
    int numberOfHandlers() const;

    /// Uses the press up whenever there is a handler, whatever that answers.
    bool HandleBackButtonPress() override;

private:
    void ClearHandlersPendingRemoval();

    engine::Injected<IBackButtonService> _backButtonService;
    std::vector<BackButtonHandlerDelegate> _backButtonHandlers;
    std::vector<BackButtonHandlerDelegate> _backButtonHandlersRemoved;
    bool _handling = false;
};

}  // namespace glitzway::presentation
