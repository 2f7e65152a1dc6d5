/*
 * Turns the sheet from its offer to a refusal and holds the choice back until the player answers
 * again; Choose then passes on the reason kept in _refused.
 */
#include "standin/store/store_sheet.h"

#include "engine/scene/game_object.h"

namespace glitzway::standin {

void StoreSheet::Describe(engine::Fields& fields) {
    SystemSheet::Describe(fields);
    fields("offer", _offer);
    fields("refusal", _refusal);
    fields("reasons", _reasons);
}

void StoreSheet::Choose(const std::string& choice) {
    // Once a reason is kept it replaces any later choice: "decline" followed by the back key still
    // ends as "decline".
    if (!_refused.empty()) return SystemSheet::Choose(_refused);
    if (choice != kDecline && choice != kFail) return SystemSheet::Choose(choice);
    Refuse(choice);
}

void StoreSheet::Refuse(const std::string& reason) {
    _refused = reason;
    for (engine::Transform* child : _reasons->transform().children()) {
        child->gameObject().SetActive(child->gameObject().name() == reason);
    }
    _offer->SetActive(false);
    _refusal->SetActive(true);
}

}  // namespace glitzway::standin
