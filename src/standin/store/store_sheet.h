#pragma once

#include "standin/device/system_sheet.h"

namespace glitzway::standin {

/// The test store's sheet. A declined payment is not over when it is chosen: the sheet turns to say that nothing was
/// charged, and the choice is made once the player has read it, by its button or the back key alike.
class StoreSheet : public SystemSheet {
public:
    static constexpr const char* kDecline = "decline";

    void Describe(engine::Fields& fields) override;
    void Choose(const std::string& choice) override;

private:
    /// One of these two is on screen.
    engine::Ref<engine::GameObject> _offer;
    engine::Ref<engine::GameObject> _declined;
};

}  // namespace glitzway::standin
