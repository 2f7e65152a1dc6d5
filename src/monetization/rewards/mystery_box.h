#pragma once

#include "core/views/game_command.h"
#include "data/catalog/item_config_data.h"
#include "data/economy/economy_signals.h"
#include "data/economy/mystery_box_data.h"

namespace glitzway::data {
class InventoryStateModel;
}

namespace glitzway::monetization {

class RewardConfigModel;
class RewardService;

/// Opens the box within the dispatch. An item that is no box gets no answer, so remove the listener afterwards.
struct OpenMysteryBoxSignal : engine::Signal<data::ItemConfigData> {};
/// What the box held, already credited. It may have held nothing.
struct MysteryBoxOpenedSignal : engine::Signal<data::MysteryBoxData> {};
/// Credits a box's content a second time.
struct DoubleUpMysteryBoxSignal : engine::Signal<data::MysteryBoxData> {};

/// Draws a box's prize and takes one box from the inventory. It pays even when the player owns none, as with the
/// boxes on the map, and uses a box up even when nothing is drawn, or it would be offered without end.
class CollectMysteryBoxCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    /// Empty for a proper box.
    std::string WhyNotABox() const;

    data::ItemConfigData _box;
    engine::Injected<RewardService> _rewardService;
    engine::Injected<RewardConfigModel> _rewardConfigModel;
    engine::Injected<data::InventoryStateModel> _inventory;
    engine::Injected<MysteryBoxOpenedSignal> _mysteryBoxOpenedSignal;
};

class DoubleUpMysteryBoxCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    data::MysteryBoxData _content;
    engine::Injected<data::CollectGameElementsSignal> _collectGameElementsSignal;
};

}  // namespace glitzway::monetization
