#pragma once

#include <string>
#include <vector>

#include "engine/types/fields.h"
#include "util/numbers/range.h"

namespace glitzway::runner {

enum class TrackSegmentZone { STREET, PROMENADE, STUDIO, MONSTER_CITY, TUTORIAL };

inline void DescribeEnum(engine::EnumNames<TrackSegmentZone>& names) {
    names.InOrder({"STREET", "PROMENADE", "STUDIO", "MONSTER_CITY", "TUTORIAL"});
}

/// Segments that a level asks for by name, in place of the usual random picks or among them.
struct SegmentGroup {
    enum class SegmentOrderingType { RANDOM_FROM_GROUP, EXACT_ORDER_FROM_GROUP };
    enum class SegmentGroupUsageType { ADD_TO_OTHER_SEGMENTS, ONLY_SEGMENTS_IN_THIS_GROUP };

    friend void DescribeEnum(engine::EnumNames<SegmentOrderingType>& names) {
        names.InOrder({"RANDOM_FROM_GROUP", "EXACT_ORDER_FROM_GROUP"});
    }
    friend void DescribeEnum(engine::EnumNames<SegmentGroupUsageType>& names) {
        names.InOrder({"ADD_TO_OTHER_SEGMENTS", "ONLY_SEGMENTS_IN_THIS_GROUP"});
    }

    void Describe(engine::Fields& fields);

    SegmentOrderingType segmentOrderingType = SegmentOrderingType::RANDOM_FROM_GROUP;
    SegmentGroupUsageType segmentGroupUsageType = SegmentGroupUsageType::ONLY_SEGMENTS_IN_THIS_GROUP;
    /// An empty range means from the start.
    util::Range timeUntilGroupIsValid;
    std::vector<std::string> segmentNames;
};

}  // namespace glitzway::runner
