#pragma once

#include <cstdint>

/// The bits of a mask that says which back ends an event goes to.
namespace glitzway::monetization::AnalyticsTargets {

inline constexpr std::int64_t ANALYTICS_TARGET_FLURRY = 1;
inline constexpr std::int64_t ANALYTICS_TARGET_ZEFO_ANALYTICS = 2;
inline constexpr std::int64_t ANALYTICS_TARGET_DELTA_DNA = 4;
inline constexpr std::int64_t ANALYTICS_OVRA_INTERNAL_TARGETS =
    ANALYTICS_TARGET_FLURRY | ANALYTICS_TARGET_ZEFO_ANALYTICS;

}  // namespace glitzway::monetization::AnalyticsTargets
