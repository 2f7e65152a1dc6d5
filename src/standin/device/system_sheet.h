#pragma once

#include <string>
#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/behaviour.h"

namespace glitzway::standin {

/// Something that the device shows above the game until the player makes one choice. Its template swallows all taps.
class SystemSheet : public engine::Behaviour {
public:
    /// The choice that the back key makes.
    static constexpr const char* kCancel = "cancel";

    /// `chosen` runs once the sheet is gone.
    static engine::Ref<SystemSheet> Open(std::string_view templateName, engine::Delegate<std::string> chosen);
    /// Cancels the sheet on screen, and answers whether there was one.
    static bool CancelOpenSheet();

    void Describe(engine::Fields& fields) override;

    /// Fills in the label of that name.
    void SetText(std::string_view label, const std::string& text);
    virtual void Choose(const std::string& choice);

private:
    engine::Delegate<std::string> _chosen;
};

}  // namespace glitzway::standin
