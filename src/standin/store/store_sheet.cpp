#include "standin/store/store_sheet.h"

namespace glitzway::standin {

void StoreSheet::Describe(engine::Fields& fields) {
    SystemSheet::Describe(fields);
    fields("offer", _offer);
    fields("declined", _declined);
}

void StoreSheet::Choose(const std::string& choice) {
    if (_declined->activeSelf()) return SystemSheet::Choose(kDecline);
    if (choice != kDecline) return SystemSheet::Choose(choice);
    _offer->SetActive(false);
    _declined->SetActive(true);
}

}  // namespace glitzway::standin
