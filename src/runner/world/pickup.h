#pragma once

#include <string>
#include <string_view>

#include "data/economy/currency_key.h"
#include "engine/animation/curve.h"
#include "runner/world/component_pool.h"
#include "runner/world/interactable.h"

namespace glitzway::runner {

/// Something to collect. It hops out of the way of a moving obstacle, and is updated only while it does.
class Pickup : public InteractablePoolable {
public:
    /// Of the templates under "Pickups/". The track empties it when it comes and when it goes.
    static ComponentPool<Pickup>& Pool();
    /// Inactive until `ResetFromPool`. Empty when there is no such template.
    static engine::Ref<Pickup> Create(std::string_view id) { return Pool().Obtain(id); }
    /// Fires `currencyFreed`, whatever kind it is.
    static void FreeToPool(Pickup& pickup);
    static void ReleasePool() { Pool().Clear(); }

    void Describe(engine::Fields& fields) override;
    void Awake() override {
        InteractablePoolable::Awake();
        SetEnabled(false);
    }
    void ResetFromPool() override;

    /// A moving obstacle's detector has run into it. At a second contact during the hop it rides on that detector.
    virtual void EnterBounceState(engine::Collider& detector);

private:
    void Update() override { Bounce(); }
    void Bounce();
    void ExitBounceState();
    void SetHeight(float y);

    float _bounceDuration = 1;
    /// Shares of the height to the detector's top, over shares of the duration.
    engine::Curve _bounceCurve;
    float _bounceTimer = 0;
    float _amplitude = 0;
    float _startHeight = 0;
    bool _shouldParent = false;
};

/// A coin or an Edgar.
class Currency final : public Pickup {
public:
    /// The currency it adds to, by its key.
    using Type = data::CurrencyKey;

    void Describe(engine::Fields& fields) override;
    void ResetFromPool() override;

    Type type = Type::SOFT;
    /// One of an arc, whose sounds rise from coin to coin.
    bool isPitchChained = false;
};

/// A mystery box.
class Box final : public Pickup {
public:
    enum class Type { COMMON, RARE };
    friend void DescribeEnum(engine::EnumNames<Type>& names) { names.InOrder({"COMMON", "RARE"}); }

    void Describe(engine::Fields& fields) override;

    Type type = Type::COMMON;
};

/// A fan at the side of the track, who raises the score multiplier when greeted.
class Buff final : public Pickup {
public:
    enum class Type { SCORE_MULTIPLIER, SPEED_MODIFIER };
    enum class Avatar { Stache, TeenGirl, Hipster };
    friend void DescribeEnum(engine::EnumNames<Type>& names) { names.InOrder({"SCORE_MULTIPLIER", "SPEED_MODIFIER"}); }
    friend void DescribeEnum(engine::EnumNames<Avatar>& names) { names.InOrder({"Stache", "TeenGirl", "Hipster"}); }

    static std::string GetRandomTouristPrefabName(Lane lane);

    void Describe(engine::Fields& fields) override;
    void EnterBounceState(engine::Collider&) override {}

    Type type = Type::SCORE_MULTIPLIER;
    Avatar avatar = Avatar::Stache;
    /// What it adds to the multiplier.
    float offset = 0;
};

}  // namespace glitzway::runner
