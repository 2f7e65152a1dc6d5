#pragma once

#include "core/views/game_command.h"
#include "core/views/game_view.h"
#include "data/economy/economy_signals.h"

namespace glitzway::data {
class CurrencyStateModel;
}

namespace glitzway::presentation {
class IModalityManager;
class SoundManager;
}  // namespace glitzway::presentation

namespace glitzway::monetization {

struct ExampleRequestOpenShopSignal : engine::Signal<> {};

/// A sample of how a screen opens a shop: a tap asks for it by signal, and a command shows it as a modal.
class ExampleShopButtonView : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnClick();

private:
    engine::Injected<ExampleRequestOpenShopSignal> _requestOpenShopSignal;
    engine::Injected<data::UpdateCurrencySignal> _updateCurrencySignal;
    engine::Injected<presentation::SoundManager> _soundManager;
    engine::Injected<data::CurrencyStateModel> _currencyStateModel;
};

class ExampleShopButtonCommand : public core::GameCommand {
public:
    static constexpr const char* kTemplate = "GamePopups/ExampleShopModal";

    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<presentation::IModalityManager> _modalityManager;
};

}  // namespace glitzway::monetization
