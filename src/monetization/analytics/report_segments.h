#pragma once

#include <vector>

#include "core/views/game_command.h"
#include "data/progress/level_segment.h"

namespace glitzway::monetization {

class IAnalyticsService;

/// How the track's segments fared in the run that has just ended.
struct ReportSegmentsSignal : engine::Signal<std::vector<data::LevelSegment>> {};

class ReportSegmentsCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    std::vector<data::LevelSegment> _segments;
    engine::Injected<IAnalyticsService> _analyticsService;
};

}  // namespace glitzway::monetization
