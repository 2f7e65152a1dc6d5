/*
 * Checks that `FindProperty` points to the first property whose id matches exactly, and gives null
 * when there is none.
 */
#include "data/records/generic_property_data.h"

#include <gtest/gtest.h>

namespace glitzway::data {
namespace {

TEST(GenericPropertyDataTest, FindingAPropertyReadsTheFirstOfItsIdAndAddsNothing) {
    const Properties properties{{"type", PropertyType::String, "VIDEO"},
                                {"amount", PropertyType::Bool, "500"},
                                {"type", PropertyType::String, "OTHER"}};
    struct Case {
        std::string_view id;
        const char* value;
    };
    // A null value means that the id must not be found. "type" occurs twice and must give VIDEO,
    // not OTHER.
    for (const auto& [id, value] : {Case{"type", "VIDEO"}, {"amount", "500"}, {"Type", nullptr}, {"", nullptr}}) {
        const GenericPropertyData* found = FindProperty(properties, id);
        ASSERT_EQ(found != nullptr, value != nullptr) << id;
        if (found) {
            EXPECT_EQ(found->value, value) << id;
        }
    }
    EXPECT_EQ(properties.size(), 3u);
}

}  // namespace
}  // namespace glitzway::data
