#pragma once

namespace glitzway::data {
class InventoryStateModel;
class ItemConfigModel;
}  // namespace glitzway::data

namespace glitzway::social {

/// What a login to the social network earns: each item of the catalogue's "social" category, once. A character whose
/// restriction asks for such an item is then given by the unlock queue, like any character whose restrictions hold.
/// The server's answer to the login says whose it is, so the reward is paid with that answer, never before it: a
/// login that the server did not take, or that moves the device to another player, leaves the old player as it was.
struct SocialLoginReward {
    static constexpr const char* kRewardCategory = "social";

    /// Inside the caller's unit of work.
    static void PayTo(const data::ItemConfigModel& catalogue, data::InventoryStateModel& inventory);
};

}  // namespace glitzway::social
