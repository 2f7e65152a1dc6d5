#pragma once

#include <string>

#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "screens/shop/list_item.h"

namespace glitzway::screens {

/// A free offer: a video that pays coins, or a web page to follow.
class FreeListItem : public ListItem {
public:
    void Describe(engine::Fields& fields) override;

    void Populate() override;
    void Disable() override;
    void Enable() override;
    void Claim() { Disable(); }

    engine::Ref<engine::Button> buyControl() const { return _buttonEnabled; }

    std::string amount;
    std::string link = "https://glitzway.invalid/follow";

private:
    void ShowEnabled();

    engine::Ref<engine::Text> _description, _goldText;
    engine::Ref<engine::Image> _icon, _buttonDisabled;
    engine::Ref<engine::Button> _buttonEnabled;
};

}  // namespace glitzway::screens
