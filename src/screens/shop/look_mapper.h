#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/types/enum_names.h"

namespace glitzway::screens {

/// The scene's table of shop pictures, which rows and reveals name by `ImageType`. The first of a scene serves it;
/// any later one removes itself.
class LookMapper : public engine::Behaviour {
public:
    enum class ImageType {
        None,
        Coin,
        Magnet,
        StackOfCoins,
        BunchOfEdgars,
        PurpleBackground,
        YellowBackground,
        HeapOfCoins,
        BagOfCoins,
        ChestOfCoins,
        VaultOfCoins,
        ShelfOfEdgars,
        CaseOfEdgars,
        VaultOfEdgars,
        StarterPack,
        Facebook,
        Instagram,
        Twitter,
        WhiteSlice,
        BlueSlice,
        Vezedirod,
        BouncyShoes,
        DoubleCoin,
        FameBooster
    };
    friend void DescribeEnum(engine::EnumNames<ImageType>& names) {
        names.InOrder({"None",
                       "Coin",
                       "Magnet",
                       "StackOfCoins",
                       "BunchOfEdgars",
                       "PurpleBackground",
                       "YellowBackground",
                       "HeapOfCoins",
                       "BagOfCoins",
                       "ChestOfCoins",
                       "VaultOfCoins",
                       "ShelfOfEdgars",
                       "CaseOfEdgars",
                       "VaultOfEdgars",
                       "StarterPack",
                       "Facebook",
                       "Instagram",
                       "Twitter",
                       "WhiteSlice",
                       "BlueSlice",
                       "Vezedirod",
                       "BouncyShoes",
                       "DoubleCoin",
                       "FameBooster"});
    }

    inline static engine::Ref<LookMapper> instance;

    void Describe(engine::Fields& fields) override { fields("Images", Images); }
    void Awake() override;

    /// None for `None`, and for a type that the table has no picture for.
    std::shared_ptr<engine::Sprite> GetImage(ImageType type) const;
    /// By the type's exact name; none for a name that is no type.
    std::shared_ptr<engine::Sprite> GetImage(std::string_view type) const;

    /// Picture k is that of type k + 1.
    std::vector<std::shared_ptr<engine::Sprite>> Images;
};

}  // namespace glitzway::screens
