#include "runner/world/arc.h"

#include <ranges>

#include "engine/base/random.h"
#include "runner/world/pickup.h"

namespace glitzway::runner {

using engine::Ref;
using engine::Vec3;

namespace {

/// With the sum of its half axes, gives about the length of half an ellipse.
constexpr float kArcCQ = 1.0708f;
/// Each coin is turned this far against the one before.
constexpr float kCoinTwist = 10;
/// From the end of a jump's trail to its power-up, per unit of speed.
const Vec3 kPowerupOffset{0, -0.1f, 0.4f};
/// A line that leaves the middle lane turns either way as often.
constexpr float kEvenOdds = 0.5f;
/// A line that changes lanes puts one coin between the two, half a step back.
constexpr float kHalfStep = 0.5f;
/// An arc that starts or ends at its origin has its middle this share of its reach ahead of it or behind it.
constexpr float kOriginShift = 0.5f;

Lane NeighbourOf(Lane lane) {
    if (lane != Lane::MIDDLE) return Lane::MIDDLE;
    return engine::Random().Value() > kEvenOdds ? Lane::RIGHT : Lane::LEFT;
}

}  // namespace

void Arc::SpawnArc(float length, float height, float objectsPerUnit, Origin origin) {
    engine::LogInfo("<color=green>Arc:</color> SpawnArc({}, {}, {}, {})", length, height, objectsPerUnit, origin);
    if (length == 0) length = 1;
    const int count = engine::TruncateToInt(((length + height) + (length + height) * kArcCQ) * objectsPerUnit);
    const float middle = kOriginShift * length * static_cast<float>(origin);
    for (int i = 0; i <= count; ++i) {
        const float angle = i == 0 ? 0 : engine::kPi * static_cast<float>(i) / static_cast<float>(count);
        SpawnCurrency({0, height * std::sin(angle), middle + length * std::cos(angle)},
                      kCoinTwist * static_cast<float>(i), true);
    }
}

void Arc::SpawnJumpTrajectory(float speed, float waitTime, float jumpHeight, float jumpDuration,
                              const engine::Curve& jumpCurve, Ref<Pickup> powerup, float objectPerUnit) {
    if (waitTime >= jumpDuration || jumpDuration == 0 || objectPerUnit == 0) {
        if (powerup) Pickup::FreeToPool(*powerup);
        return;
    }
    const float interval = jumpDuration / std::max(1.f, std::ceil(speed * jumpDuration * objectPerUnit));
    Vec3 last;
    float twist = 0;
    for (float timer = waitTime; timer < jumpDuration; twist += kCoinTwist) {
        timer += interval;
        const float share = engine::Clamp01(timer / jumpDuration);
        last = {0, jumpCurve.Evaluate(share) * jumpHeight, share * jumpDuration * speed};
        SpawnCurrency(last, twist, true);
    }
    if (powerup) PlacePowerup(last + kPowerupOffset * speed, *powerup);
}

void Arc::SpawnSkyLine(Lane lane, float length, float height, float forwardOffset, int initalCount,
                       float chanceToKeepLane, float objectsPerUnit) {
    if (length == 0) length = 1;
    const int count = engine::TruncateToInt(std::ceil(length * objectsPerUnit));
    float twist = 0;
    const auto place = [&](float x, float steps) {
        SpawnCurrency({x, height, forwardOffset + steps * (length / static_cast<float>(count))}, twist, true);
        twist += kCoinTwist;
    };

    int coinsInLane = 0;
    bool justChanged = false;
    for (int k = count; k >= 1; --k, ++coinsInLane) {
        const bool mayChange = !justChanged && coinsInLane >= initalCount && k > initalCount;
        justChanged = mayChange && engine::Random().Value() > chanceToKeepLane;
        if (justChanged) {
            const Lane next = NeighbourOf(lane);
            place((LaneCenter(lane) + LaneCenter(next)) / 2, static_cast<float>(k) + kHalfStep);
            lane = next;
            coinsInLane = 0;
        }
        place(LaneCenter(lane), static_cast<float>(k));
    }
}

Ref<Currency> Arc::SpawnCurrency(Vec3 position, float rotationAngle, bool isInPitchChain) {
    const Ref<Currency> coin = Pickup::Create("SoftCurrency").As<Currency>();
    if (!coin) return nullptr;
    Place(*coin, position);
    coin->transform().SetLocalRotation(engine::AngleAxis(rotationAngle, engine::kUp));
    coin->isPitchChained = isInPitchChain;
    return coin;
}

void Arc::PlacePowerup(Vec3 position, Pickup& powerup) {
    Place(powerup, position);
}

void Arc::Place(Pickup& pickup, Vec3 position) {
    pickup.ResetFromPool();
    _spawnedObjects.emplace_back(pickup);
    pickup.transform().SetParent(transform(), engine::Keep::LocalPose);
    pickup.transform().SetLocalPosition(position);
    pickup.transform().SetLocalScale(Vec3(1));
}

void Arc::FreeAll() {
    for (const Ref<Pickup>& pickup : std::views::reverse(_spawnedObjects)) Pickup::FreeToPool(*pickup);
    _spawnedObjects.clear();
}

}  // namespace glitzway::runner
