#pragma once

#include <optional>
#include <string>

namespace glitzway::monetization {
class OvraEventSystem;
}

/// What the SDK asks before it makes the player an offer of its own. An answer is a JSON object of texts, or nothing
/// when the game has no opinion or the question cannot be read.
namespace glitzway::monetization::OfferQuestions {

using Answer = std::optional<std::string>;

Answer OnGetSceneName(OvraEventSystem& hub, const std::string& message);
Answer OnGetPriceString(OvraEventSystem& hub, const std::string& message);
Answer OnGetCurrencyBalance(OvraEventSystem& hub, const std::string& message);
Answer OnIsReadyForSale(OvraEventSystem& hub, const std::string& message);
/// The player took an offer.
void OnPurchase(OvraEventSystem& hub, const std::string& message);

}  // namespace glitzway::monetization::OfferQuestions
