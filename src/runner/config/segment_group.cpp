/*
 * Names the fields of a segment group for the engine, each under a key equal to its member's name.
 */
#include "runner/config/segment_group.h"

namespace glitzway::runner {

void SegmentGroup::Describe(engine::Fields& fields) {
    fields("segmentOrderingType", segmentOrderingType);
    fields("segmentGroupUsageType", segmentGroupUsageType);
    fields("timeUntilGroupIsValid", timeUntilGroupIsValid);
    fields("segmentNames", segmentNames);
}

}  // namespace glitzway::runner
