#include "screens/shop/currency_panels.h"

#include "screens/shop/format_utility.h"

namespace glitzway::screens {
namespace {

using enum data::CurrencyKey;

constexpr int kDeveloperEdgars = 10;
constexpr int kDeveloperCoins = 5000;

}  // namespace

void EnsureBalanceRecords(data::CurrencyStateModel& currencies) {
    for (data::CurrencyKey key : {HARD, SOFT}) {
        if (!currencies.GetCurrency(key)) currencies.IncreaseCurrency(key, 0);
    }
}

void CurrencyPanels::Describe(engine::Fields& fields) {
    fields("edgarsAmount", _edgarsAmount);
    fields("coinsAmount", _coinsAmount);
}

void CurrencyPanels::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_currencyStateModel);
}

void CurrencyPanels::Start() {
    GameView::Start();
    EnsureBalanceRecords(*_currencyStateModel);
    UpdateCoins();
    UpdateEdgars();
}

void CurrencyPanels::UpdateCoins() {
    _coinsAmount->SetText(FormatUtility::GetCommaFormatedPrice(_currencyStateModel->GetCurrencyAmount(SOFT)));
}

void CurrencyPanels::UpdateEdgars() {
    _edgarsAmount->SetText(FormatUtility::GetCommaFormatedPrice(_currencyStateModel->GetCurrencyAmount(HARD)));
}

void CurrencyPanels::onButtonAddEdgars() {
    _currencyStateModel->IncreaseCurrency(HARD, kDeveloperEdgars);
    UpdateEdgars();
}

void CurrencyPanels::onButtonAddCoins() {
    _currencyStateModel->IncreaseCurrency(SOFT, kDeveloperCoins);
    UpdateCoins();
}

}  // namespace glitzway::screens
