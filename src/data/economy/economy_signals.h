#pragma once

#include "data/economy/currency_state_data.h"
#include "engine/events/signal.h"

namespace glitzway::data {

/// These two carry the amount, before the balance changes.
struct CurrencyIncreasingSignal : engine::Signal<GameElementData> {};
struct CurrencyDecreasingSignal : engine::Signal<GameElementData> {};
/// The balances after a change, before they are saved.
struct UpdateCurrencySignal : engine::Signal<CurrencyStateData> {};
/// A check met a currency that the player has never held. A balance that is merely short sends nothing.
struct InsufficientCurrencySignal : engine::Signal<CurrencyStateData> {};
struct UpdateItemsSignal : engine::Signal<> {};
/// Credits the elements to the player.
struct CollectGameElementsSignal : engine::Signal<GameElements> {};

}  // namespace glitzway::data
