#pragma once

#include <string>

namespace glitzway::data {

/// Whoever is told how each match went. While nothing is bound to it, nobody is.
class ILevelReporter {
public:
    virtual ~ILevelReporter() = default;

    virtual void LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin, int score) = 0;
};

}  // namespace glitzway::data
