/*
 * Checks a list of requirements by handing each to the state model that owns its kind of element.
 * The answer is true when none fails, and an empty list passes.
 */
#include "data/restrictions/restriction_verifier.h"

#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/progress/progress_state_model.h"

namespace glitzway::data {

void RestrictionVerifier::Inject(engine::Injector& inject) {
    inject(_currencyStateModel, _inventoryStateModel, _progressStateModel, _restrictionsNotMetSignal);
}

bool RestrictionVerifier::VerifyRestrictions(const GameElements& restrictions) {
    GameElements unmet;
    for (const GameElementData& restriction : restrictions) {
        // There is no early exit, so that the signal can carry every unmet restriction, not just
        // the first.
        if (!IsMet(restriction)) unmet.push_back(restriction);
    }
    // Dispatched once per check, before the caller gets its answer.
    if (!unmet.empty()) _restrictionsNotMetSignal->Dispatch(unmet);
    return unmet.empty();
}

bool RestrictionVerifier::IsMet(const GameElementData& restriction) const {
    switch (restriction.type) {
        case GameElementType::Currency: return _currencyStateModel->VerifyRestriction(restriction);
        case GameElementType::Item: return _inventoryStateModel->VerifyRestriction(restriction);
        case GameElementType::State: return _progressStateModel->VerifyRestriction(restriction);
    }
    // Reached only by a value outside the enumeration, which counts as met.
    return true;
}

}  // namespace glitzway::data
