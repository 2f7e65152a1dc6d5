/*
 * Keeps two balance texts in step with the currency model by comparing amounts on every frame.
 * Follow sets a new count when the model's amount differs from the current count's target, and
 * Step moves that count on and writes its text. LateUpdate runs both for each balance, while the
 * public updates only follow, so refreshing more often does not speed a count up.
 */
#include "screens/shop/currency_panels.h"

#include <utility>

#include "data/database/unit_of_work.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_query.h"

namespace glitzway::screens {
namespace {

using enum data::CurrencyKey;

constexpr int kDeveloperEdgars = 10;
constexpr int kDeveloperCoins = 5000;
/// As long as the result takes to count a run's coins.
constexpr float kCountSeconds = 1;

}  // namespace

void EnsureBalanceRecords(data::CurrencyStateModel& currencies) {
    data::UnitOfWork work(currencies);
    for (data::CurrencyKey key : {HARD, SOFT}) {
        if (!currencies.GetCurrency(key)) currencies.IncreaseCurrency(key, 0);
    }
}

void CurrencyPanels::Describe(engine::Fields& fields) {
    fields("edgarsAmount", _edgars.amount);
    fields("coinsAmount", _coins.amount);
    fields("edgarsSparkle", _edgars.sparkle);
    fields("coinsSparkle", _coins.sparkle);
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

void CurrencyPanels::LateUpdate() {
    // Last in the frame, so that a count is what is drawn even where another view writes the same text.
    for (Balance* balance : {&_coins, &_edgars}) {
        Follow(*balance);
        Step(*balance);
    }
}

void CurrencyPanels::UpdateCoins() {
    Follow(_coins);
}

void CurrencyPanels::UpdateEdgars() {
    Follow(_edgars);
}

void CurrencyPanels::Follow(Balance& balance) {
    const int amount = _currencyStateModel->GetCurrencyAmount(balance.key);
    // Compares with the target and not with the number on display, as a running count would
    // otherwise restart on every frame.
    if (balance.shown && amount == balance.count.target()) return;
    const bool grown = balance.shown && amount > balance.count.value();
    // Starts from the number on display: if a count from 100 to 200 stands at 150 when the purse
    // reaches 300, the new one runs from 150 to 300. A drop to 120 at that moment is written at
    // once.
    balance.count = grown ? CountUp(balance.count.value(), amount, kCountSeconds) : CountUp(amount, amount, 0);
    balance.shown = true;
    balance.waiting = grown;
    balance.amount->SetText(balance.count.text());
}

void CurrencyPanels::Step(Balance& balance) {
    if (balance.count.done()) return;
    // Written on every frame, over whatever an owner has written into it since.
    if (balance.waiting && !InView(*balance.amount)) return balance.amount->SetText(balance.count.text());
    // The exchange clears the flag, so the sparkle plays once for a count and not on each of its
    // frames.
    if (std::exchange(balance.waiting, false) && balance.sparkle) {
        balance.sparkle->Clear();
        balance.sparkle->Play();
    }
    balance.count.Step();
    balance.amount->SetText(balance.count.text());
}

bool CurrencyPanels::InView(const engine::Text& amount) {
    // A tap at the centre that would land on something else means that the pill is covered.
    const std::optional<engine::Rect> rect = engine::ScreenRectOf(amount.gameObject());
    return rect && engine::TapReaches(amount.gameObject(), rect->center());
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
