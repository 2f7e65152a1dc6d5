#pragma once

#include <span>
#include <vector>

namespace glitzway::util {

namespace DoubleExtensions {
/// Of the whole population; 0 when it is empty.
double StandardDeviation(std::span<const double> values);
}  // namespace DoubleExtensions

/// Estimates the one-way delay to a server from timed round trips, in seconds of game time.
class LatencyData {
public:
    void Reset() { _samplesList.clear(); }
    void StartSample();
    void EndSample();
    bool IsFinished() const { return _samplesList.size() == NUM_OF_SAMPLES; }

    /// Drops the samples that lie far from the mean, and answers the mean of the rest.
    float CalcLatency();
    /// 0 for an empty list.
    static float CalcAverage(std::span<const float> list);

private:
    static constexpr std::size_t NUM_OF_SAMPLES = 10;

    std::vector<float> _samplesList;
    float _lastTime = 0;
};

}  // namespace glitzway::util
