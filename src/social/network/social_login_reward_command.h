#pragma once

#include <string>

#include "core/views/game_command.h"

namespace glitzway::data {
class InventoryStateModel;
class ItemConfigModel;
}  // namespace glitzway::data

namespace glitzway::social {

/// What a login to the social network earns: each item of the catalogue's "social" category, once. A character whose
/// restriction asks for such an item is then given by the unlock queue, like any character whose restrictions hold.
class SocialLoginRewardCommand : public core::GameCommand {
public:
    static constexpr const char* kRewardCategory = "social";

    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::InventoryStateModel> _inventoryStateModel;
    bool _isLoggedIn = false;
    std::string _userId;
};

}  // namespace glitzway::social
