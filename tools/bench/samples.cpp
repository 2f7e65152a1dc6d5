/*
 * Works out percentiles by sorting a copy, so the readings keep their order.
 */
#include "bench/samples.h"

#include <algorithm>
#include <stdexcept>

namespace glitzway::bench {

double Samples::Percentile(int percent) const {
    if (_values.empty()) throw std::runtime_error("nothing was measured");
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // Adding 99 rounds up: of 10 readings, 99 percent gives 1089 / 100 = 10, the largest. Rank 1
    // is the least.
    const int rank = (count() * percent + 99) / 100;
    return sorted[std::max(rank, 1) - 1];
}

}  // namespace glitzway::bench
