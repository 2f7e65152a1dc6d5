/*
 * Writes small SVG files, builds them into atlas pages and JSON assets, and reads both back. An
 * asset gives the name of its page and its region there, so the picture tests go from the JSON to
 * the decoded PNG and look at texels relative to the region's corner. Other tests compare only the
 * metadata, such as fades and plain nine-slice parts, or the problem reported for a drawing that
 * cannot be used. The packer is tested on bare sizes, without any drawing.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/sprites/build_sprites.h"
#include "content/sprites/packer.h"
#include "content_folder.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"
#include "engine/types/json.h"

namespace glitzway::tests {
namespace {

using engine::Pixel;
using Sprites = ContentFolder;

TEST_F(Sprites, LandUprightInTheAtlasWithTheirColoursBledOutwards) {
    Put("sprites/Big.svg", R"(<svg width="64" height="64"><rect width="64" height="64" fill="#00f"/></svg>)");
    // The 32 unit view box is drawn 16 texels wide, hence the density of 0.5. The red rectangle
    // fills only the upper half of the picture.
    Put("sprites/UI/Flag.svg", R"(<svg width="16" height="16" viewBox="0 0 32 32" data-border="1 2 3 4">
        <rect width="32" height="16" fill="#f00"/></svg>)");
    content::Build build = NewBuild();
    content::BuildSprites(build);
    ASSERT_TRUE(build.Finish());

    const engine::Json flag = engine::ParseJson(Output("assets/UI/Flag.json"));
    EXPECT_EQ(flag["density"].get<float>(), 0.5f);
    EXPECT_EQ(engine::FromJson<engine::Vec4>(flag["border"]), engine::Vec4(1, 2, 3, 4));
    const auto page = engine::Bitmap::Decode(Output("textures/" + flag["texture"].get<std::string>() + ".png"));
    const glm::ivec2 corner = engine::FromJson<engine::Rect>(flag["region"]).position;
    // Rows count upwards from the corner, so the red upper half is rows 8 to 15: row 12 is painted
    // and row 5 is clear. The clear texel still holds red and the padding repeats the edge, so
    // that filtering across a border mixes in no foreign colour.
    EXPECT_EQ(page->At(corner.x + 8, corner.y + 12), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(page->At(corner.x + 8, corner.y + 5), (Pixel{255, 0, 0, 0})) << "just outside the drawing";
    EXPECT_EQ(page->At(corner.x - 3, corner.y + 12), (Pixel{255, 0, 0, 255})) << "in the padding";
}

/// A sprite whose picture is well short of its square is painted in an octagon about what shows, and every texel that
/// is not see-through lies inside it; a full one is painted whole.
TEST_F(Sprites, AnOutlineHoldsEveryTexelThatShowsAndLittleMore) {
    Put("sprites/Dot.svg", R"(<svg width="64" height="64"><circle cx="20" cy="40" r="12" fill="#f00"/></svg>)");
    Put("sprites/Big.svg", R"(<svg width="64" height="64"><rect width="64" height="64" fill="#00f"/></svg>)");
    content::Build build = NewBuild();
    content::BuildSprites(build);
    ASSERT_TRUE(build.Finish());

    EXPECT_FALSE(engine::ParseJson(Output("assets/Big.json")).contains("outline"));
    const engine::Json dot = engine::ParseJson(Output("assets/Dot.json"));
    const auto outline = engine::FromJson<std::vector<engine::Vec2>>(dot["outline"]);
    ASSERT_EQ(outline.size(), 8u);
    // Shoelace formula: half the cross product of neighbouring corners, summed, with the modulo
    // joining the last corner to the first. The sum is positive for corners that run anticlockwise
    // with y upwards, the same direction the side test further down relies on.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const engine::Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += (a.x * b.y - b.x * a.y) / 2;
    }
    EXPECT_LT(area, 0.2f) << "the disc covers a tenth of the square";

    const auto page = engine::Bitmap::Decode(Output("textures/" + dot["texture"].get<std::string>() + ".png"));
    const glm::ivec2 corner = engine::FromJson<engine::Rect>(dot["region"]).position;
    int shown = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Alpha decides what shows; a clear texel may still carry a colour bled into it.
            if (page->At(corner.x + x, corner.y + y).a == 0) continue;
            ++shown;
            // The outline is in fractions of the square, so a texel is tested at its centre: x =
            // 20 becomes 20.5 / 64, about 0.32.
            const engine::Vec2 at = (engine::Vec2(x, y) + 0.5f) / 64.f;
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const engine::Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
                // The cross product of the edge with the way to the texel is positive when the
                // texel lies left of the edge. Being left of all eight edges puts it inside the
                // octagon.
                const float side = (b - a).x * (at - a).y - (b - a).y * (at - a).x;
                EXPECT_GT(side, 0) << x << ", " << y << " outside the edge from corner " << i;
            }
        }
    }
    // The disc covers about 3.14 * 12 * 12 = 452 texels. Without this bound a blank page would
    // pass, since the loop would find nothing to test.
    EXPECT_GT(shown, 400);
}

TEST_F(Sprites, AFadeTakesItsColoursFromTheSpritesGradient) {
    // The raw string needs its own delimiter because the url(#a) attribute contains a bracket
    // followed by a quote, which would end a plain one.
    Put("sprites/Glow.svg", R"svg(<svg width="32" height="32" data-fade="beams 12 14"><defs><radialGradient id="a">
        <stop offset="0" stop-color="#FFD866"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>
        </defs><circle cx="16" cy="16" r="16" fill="url(#a)"/></svg>)svg");
    content::Build build = NewBuild();
    content::BuildSprites(build);
    ASSERT_TRUE(build.Finish());
    const auto fade = engine::FromJson<engine::SpriteFade>(engine::ParseJson(Output("assets/Glow.json"))["fade"]);
    EXPECT_EQ(fade.shape, engine::SpriteFade::Shape::Beams);
    EXPECT_EQ(fade.beams, 12);
    EXPECT_EQ(fade.beamDegrees, 14);
    // One texel of the 32 texel width. The fraction is a power of two, so comparing floats for
    // equality is exact here.
    EXPECT_EQ(fade.edge, 1.f / 32);
    EXPECT_EQ(fade.stops, (std::vector<float>{0, 1}));
    EXPECT_EQ(fade.colors, (std::vector{*engine::Color::Parse("#FFD866"), engine::kWhite.WithAlpha(0)}));
}

/// A rounded box is read from its texture only in its corners; a side shaded or edged otherwise than its middle keeps
/// its picture.
TEST_F(Sprites, ANineSlicedSpriteSaysWhichOfItsMiddleRowAndColumnAreOfOneColour) {
    struct Case {
        std::string_view body;
        bool centre, sides;
    };
    // A border of 14 leaves a middle of 4 texels, from 14 to 18. The corner radius of 12 stays
    // inside the corners, so the first box is plain throughout. The black strip along one edge
    // spoils the sides but not the centre, while the dot of radius 2 fills just the centre.
    for (auto [body, centre, sides] : {
             Case{R"(<rect width="32" height="32" rx="12" fill="#fff"/>)", true, true},
             {R"(<rect width="32" height="32" rx="12" fill="#fff"/><rect y="30" width="32" height="2" fill="#000"/>)",
              true, false},
             {R"(<rect width="32" height="32" fill="#fff"/><circle cx="16" cy="16" r="2" fill="#000"/>)", false, false},
         }) {
        Put("sprites/Box.svg", fmt::format(R"(<svg width="32" height="32" data-border="14">{}</svg>)", body));
        content::Build build = NewBuild();
        content::BuildSprites(build);
        ASSERT_TRUE(build.Finish());
        const engine::Json box = engine::ParseJson(Output("assets/Box.json"));
        EXPECT_EQ(box.contains("plainCentre"), centre) << body;
        EXPECT_EQ(box.value("plainSides", false), sides) << body;
    }
}

TEST_F(Sprites, WhatWouldBeDrawnWronglyIsRejectedAtItsLine) {
    struct Case {
        std::string_view attributes, body, problem;
    };
    for (auto [attributes, body, problem] :
         {Case{"", "<g>\n<use href='#a'/></g>", ":3: <use> cannot"},
          {"", "<text>Hi</text>", ":2: <text> cannot"},
          {"", "<rect clip-path='url(#a)'/>", ":2: clip-path cannot"},
          {"", "<rect style='filter: blur(2px)'/>", ":2: filter cannot"},
          {"", "<g>", ":2: Start-end tags mismatch"},
          {"viewBox='0 0 8 16'", "", ":1: width and height must"},
          {"data-border='5'", "", ":1: data-border is larger"},
          {"data-fade='spiral'", "", ":1: data-fade must be"},
          {"data-fade='beams 12'", "", ":1: data-fade must be"},
          {"data-fade='disc'", "<rect/>", ":1: a sprite with data-fade has one"},
          {"data-fade='down'", "<linearGradient><stop offset='0'/></linearGradient>", ":2: a stop of a fade has"}}) {
        Put("sprites/Bad.svg", fmt::format("<svg width='8' height='8' {}>\n{}</svg>", attributes, body));
        content::Build build = NewBuild();
        content::BuildSprites(build);
        // Exactly one problem is expected, so a fault must not cause further reports.
        EXPECT_THAT(Problems(build),
                    testing::ElementsAre(testing::StartsWith(fmt::format("sprites/Bad.svg{}", problem))));
    }
}

TEST(Packer, KeepsCellsApartAndOpensASecondPageOnlyWhenTheFirstIsFull) {
    for (auto [count, pages] : {std::pair{330, 1u}, {500, 2u}}) {
        std::vector<glm::ivec2> sizes;
        // Sides are spread over 40 to 169 without randomness: i = 4 gives 148 % 130 = 18 and 212 %
        // 130 = 82, a cell of 58 by 122.
        for (int i = 0; i < count; ++i) sizes.emplace_back(40 + i * 37 % 130, 40 + i * 53 % 130);
        const content::Packing packing = content::Pack(sizes, 2048);
        EXPECT_EQ(packing.pageSizes.size(), pages);
        for (int a = 0; a < count; ++a) {
            const auto [page, corner] = packing.places[a];
            ASSERT_TRUE(glm::all(glm::lessThanEqual(corner + sizes[a], packing.pageSizes[page])));
            for (int b = 0; b < a; ++b) {
                const auto other = packing.places[b];
                // The overlap runs from the larger near corner to the smaller far corner. It must
                // be positive on both axes to count, so cells that merely touch give 0 and pass.
                const glm::ivec2 shared =
                    glm::min(corner + sizes[a], other.corner + sizes[b]) - glm::max(corner, other.corner);
                ASSERT_FALSE(page == other.page && shared.x > 0 && shared.y > 0) << a << " and " << b;
            }
        }
    }
}

}  // namespace
}  // namespace glitzway::tests
