/*
 * Averages lists of numbers, for a standard deviation and for a latency estimate. StartSample must
 * come before its EndSample, which stores one sample. CalcLatency thins the stored list itself, so
 * a second call starts from the survivors.
 */
#include "util/numbers/statistics.h"

#include <cmath>
#include <numeric>

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace glitzway::util {
namespace {

/// How far a sample may lie from the mean, as a share of the mean.
constexpr float kOutlierShare = 0.35f;

template <class Number>
Number Mean(std::span<const Number> values) {
    return values.empty()
               ? 0
               : std::accumulate(values.begin(), values.end(), Number{}) / static_cast<Number>(values.size());
}

}  // namespace

double DoubleExtensions::StandardDeviation(std::span<const double> values) {
    double mean = Mean(values);
    std::vector<double> squares;
    for (double value : values) squares.push_back((value - mean) * (value - mean));
    return std::sqrt(Mean<double>(squares));
}

void LatencyData::StartSample() {
    _lastTime = engine::Time::timeSinceLevelLoad();
}

void LatencyData::EndSample() {
    // Half of the time since StartSample: a round trip of 0.2 seconds is stored as 0.1.
    _samplesList.push_back((engine::Time::timeSinceLevelLoad() - _lastTime) / 2);
}

float LatencyData::CalcLatency() {
    float average = CalcAverage(_samplesList);
    // Samples of 0.1, 0.1, 0.1 and 0.3 average 0.15, which allows a distance of 0.0525, so 0.3
    // goes and the answer is 0.1.
    std::erase_if(_samplesList,
                  [&](float sample) { return std::abs(sample - average) > kOutlierShare * std::abs(average); });
    return CalcAverage(_samplesList);
}

float LatencyData::CalcAverage(std::span<const float> list) {
    engine::LogInfo(" CalcAverage ");
    return Mean(list);
}

}  // namespace glitzway::util
