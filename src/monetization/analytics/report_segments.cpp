/*
 * Takes the finished run's segments from the signal's argument, turns them into JSON text and
 * passes them to CustomReport, with a fixed end point, when the command executes.
 */
#include "monetization/analytics/report_segments.h"

#include "engine/types/json.h"
#include "monetization/analytics/i_analytics_service.h"

namespace glitzway::monetization {

void ReportSegmentsCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject.Argument(_segments);
    inject(_analyticsService);
}

void ReportSegmentsCommand::Execute() {
    logger->Log(Tag(), "Execute");
    _analyticsService->CustomReport("analytics/segmentReport", engine::ToJsonText(_segments));
}

}  // namespace glitzway::monetization
