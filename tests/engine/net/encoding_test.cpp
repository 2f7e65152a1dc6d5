#include "engine/net/encoding.h"

#include <gtest/gtest.h>

namespace glitzway::engine {
namespace {

TEST(Encoding, EscapesAllThatCouldChangeAQuery) {
    EXPECT_EQ(EscapeUrl("Zoë A+B&c=/?~_.-9"), "Zo%C3%AB%20A%2BB%26c%3D%2F%3F~_.-9");
    EXPECT_EQ(UnescapeUrl("Zo%C3%ab+A%2B"), "Zoë A+");
    EXPECT_EQ(UnescapeUrl("%zz 100% %4"), "%zz 100% %4");
}

TEST(Encoding, Base64PadsItsLastGroup) {
    for (auto [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foob", "Zm9vYg=="}, {"\xFB\xFF\xFE", "+//+"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
    }
}

}  // namespace
}  // namespace glitzway::engine
