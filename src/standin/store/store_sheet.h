#pragma once

#include <string>

#include "standin/device/system_sheet.h"

namespace glitzway::standin {

/// The test store's sheet. A payment that the player lets the store decline or fail is not over when it is chosen:
/// the sheet turns to say what happened and that nothing was charged, and the choice is made once the player has read
/// it, by its button or the back key alike. A purchase that the store cannot take at all opens on such a refusal.
class StoreSheet : public SystemSheet {
public:
    /// The choices of a payment that the store refuses, and the refusals of a purchase that cannot start.
    static constexpr const char* kDecline = "decline";
    static constexpr const char* kFail = "fail";
    static constexpr const char* kOwned = "owned";
    static constexpr const char* kUnavailable = "unavailable";

    void Describe(engine::Fields& fields) override;
    void Choose(const std::string& choice) override;
    /// Shows why the store took nothing, in place of the offer; any choice then closes the sheet with `reason`.
    void Refuse(const std::string& reason);

private:
    /// One of these two is on screen.
    engine::Ref<engine::GameObject> _offer;
    engine::Ref<engine::GameObject> _refusal;
    /// Named as the refusals, one shown.
    engine::Ref<engine::GameObject> _reasons;
    std::string _refused;
};

}  // namespace glitzway::standin
