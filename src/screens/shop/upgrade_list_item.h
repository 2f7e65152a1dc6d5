#pragma once

#include <vector>

#include "data/catalog/item_group_config_model.h"
#include "data/catalog/upgrade_chain.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "screens/shop/list_item.h"

namespace glitzway::screens {

/// One power-up's chain of upgrades: its stars, how long it lasts now, what the next level adds and costs.
class UpgradeListItem : public ListItem {
public:
    /// A star for each level above the first.
    static constexpr int kStars = data::UpgradeChain::kHighestTopLevel;

    void Describe(engine::Fields& fields) override;

    void Populate() override;
    void UpdateView() override { Populate(); }

    /// Lights the first `lvl` stars.
    void SetLevel(int lvl);
    /// At the top, swaps the buy control for the max badge.
    void UpdateMaxLevel();
    /// The star just earned flies into its slot.
    void UpgradeAnimation();

    engine::Ref<engine::Button> buyControl() const { return _buttonUnlock; }
    engine::Ref<engine::GameObject> maxBadge() const { return _buttonMax; }
    engine::Ref<engine::GameObject> lockedPanel() const { return _buttonLocked; }
    engine::Ref<engine::Text> lockedDescription() const { return _lockedDescription; }

    data::ItemGroupConfigData itemGroupConfigData;
    int level = 1;
    int maxLevel = kStars;
    data::ItemConfigData nextUpgrade;

private:
    engine::Coroutine Animate(int star);

    engine::Ref<engine::Text> _title, _description, _tooltip, _currentDuration, _price, _lockedDescription;
    engine::Ref<engine::Image> _powerupIcon, _tinyClock;
    std::vector<engine::Ref<engine::Image>> _starIconsImage, _starSlotsImage;
    engine::Ref<engine::Button> _buttonUnlock;
    engine::Ref<engine::GameObject> _buttonMax, _buttonLocked;
    engine::Ref<engine::ParticleSystem> _yellowParticle;
};

}  // namespace glitzway::screens
