#pragma once

#include <vector>

namespace glitzway::bench {

/// The readings of one quantity.
class Samples {
public:
    void Add(double value) { _values.push_back(value); }
    int count() const { return static_cast<int>(_values.size()); }

    /// The least reading that so many percent of them do not exceed. Throws when there are none.
    double Percentile(int percent) const;
    double Median() const { return Percentile(50); }
    double Max() const { return Percentile(100); }

private:
    std::vector<double> _values;
};

}  // namespace glitzway::bench
