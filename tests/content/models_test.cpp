/*
 * Builds small models from recipes written as JSON and measures the geometry that comes out: its
 * volume, area, normals, bounds, colours and counts. MakeShape wraps one shape as the only entry
 * of "Main", and MakeParts runs a whole set of parts through a fresh Workshop, so no test sees
 * another's models. Mistakes in a recipe surface as ContentError, which the last test traces back
 * to the entry at fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/models/outline.h"
#include "content/models/workshop.h"

namespace glitzway::content {
namespace {

using namespace engine;

/// Makes the part "Main" of a recipe's parts.
Geometry MakeParts(const Json& parts) {
    // These two colours are the whole palette, so a recipe here that names another one is refused.
    Workshop workshop({{"red", Color::Hex(0xFF0000)}, {"blue", Color::Hex(0x0000FF)}}, {});
    Recipe recipe;
    ReadContent(parts, recipe.parts);
    workshop.Add("Toy", recipe);
    return workshop.Make("Toy/Main");
}

Geometry MakeShape(const std::string& shape) {
    return MakeParts(ParseJson(R"({"Main": [)" + shape + "]}"));
}

/// Right only for a surface that is closed and wound outwards throughout.
float Volume(const MeshData& mesh) {
    // Each triangle adds the signed volume of the tetrahedron between it and the origin; over a
    // closed surface the parts outside the solid cancel out. A surface wound inwards gives a
    // negative sum.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Moving the mesh leaves a closed surface's volume as it was, but exposes a missing face:
        // one whose plane passed through the origin would add nothing, and its absence would go
        // unnoticed.
        auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 5, 7); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Models, SolidsAreClosedAndFaceOutwardsHoweverTheyArePlaced) {
    struct Case {
        const char* shape;
        float volume;
    };
    for (auto [shape, volume] : {
             // Only this entry names Case, since the loop deduces the list's type from it. The
             // volumes come from geometry: the mirrored box of 1 by 1 by 4 stands four times,
             // making 16; the capsule is a cylinder of height 2 between two half spheres, 2π +
             // 4π/3; the star has an area of 4, so its depth gives 4 and a peak of 0.75 on both
             // faces 2 * 4 * 0.75 / 3 = 2 more.
             Case{R"({"box": [1, 2, 3]})", 6},
             {R"({"box": 2, "round": 1, "steps": 12})", 4 * kPi / 3},
             {R"({"box": 2, "round": 0.05})", 7.97f},
             {R"({"box": 1, "taper": 0, "lean": [1, 0]})", 1 / 3.f},
             {R"({"box": [1, 1, 4], "slices": 3, "at": [2, 0, 1], "mirror": "xz", "rotate": [10, 20, 30]})", 16},
             {R"({"wedge": [1, 2, 3], "scale": [-1, 1, 1]})", 3},
             {R"({"cylinder": [1, 2], "segments": 64})", 2 * kPi},
             {R"({"cone": [1, 3], "segments": 64})", kPi},
             {R"({"sphere": [1, 2, 1], "segments": 64})", 8 * kPi / 3},
             {R"({"dome": 1, "segments": 64})", 2 * kPi / 3},
             {R"({"capsule": [1, 4], "segments": 64})", 10 * kPi / 3},
             {R"({"torus": [2, 0.5], "segments": 64, "sides": 48})", kPi * kPi},
             {R"({"lathe": [[1, 1], [1, 0]], "segments": 64})", kPi},
             {R"({"tube": [[0, 0, 0], [1, 0, 0], [3, 0, 0]], "radius": 1, "segments": 64})", 3 * kPi},
             {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2, "round": 0.01})", 6},
             {R"({"star": [1.4142, 1], "points": 4, "depth": 1, "peak": 0.75})", 6},
         }) {
        // The mesh goes through Encode and Decode first, so the stored form is measured too. One
        // per cent leaves room for flat facets: a 64-sided polygon with its corners on a circle
        // lacks about 0.16% of the circle's area.
        EXPECT_NEAR(Volume(MeshData::Decode(MakeShape(shape).ToMesh().Encode())), volume, volume * 0.01f) << shape;
    }
}

TEST(Models, ATubesRimKeepsOnlyItsSidesLitAsTheFacesThatItEndsOn) {
    struct Case {
        // A rim reaches inwards from x = 1 and x = -1, so no point may be nearer to the middle
        // than 1 - rim. At 0.2 it ends within the ring's outermost faces, and only then must the
        // normals lie straight along x.
        float rim, nearest;
        bool litAsTheSide;
    };
    // A ring of six: its corners at 0 and 60 degrees stand 1 and 0.5 from the middle, and at 120 degrees -0.5.
    for (auto [rim, nearest, litAsTheSide] : {Case{0.2f, 0.8f, true}, {0.5f, 0.5f, false}, {0.7f, 0.3f, false}}) {
        const Geometry tube =
            MakeShape(fmt::format(R"({{"tube": [[0, 0, 0], [0, 0, 4]], "radius": 1, "rim": {}, "segments": 6}})", rim));
        float seenFromAbove = 0;
        for (const Geometry::Triangle& triangle : tube.triangles()) {
            for (const SurfacePoint& point : triangle) {
                EXPECT_GE(std::abs(point.position.x), nearest - 1e-4f) << rim;
                if (litAsTheSide) {
                    EXPECT_NEAR(std::abs(point.normal.x), 1, 1e-4f) << rim << " at " << point.position.x;
                }
            }
            // Half the cross product is the triangle's area along its normal, so the y part is the
            // area seen from above. Ends that face along z add nothing. For a rim of 0.2 the two
            // strips come to 2 * 0.2 * 4 = 1.6.
            const Vec3 area =
                glm::cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position) /
                2.f;
            if (area.y > 0) seenFromAbove += area.y;
        }
        EXPECT_NEAR(seenFromAbove, 2 * rim * 4, 1e-3f) << "a strip of the rim's width along either side, for " << rim;
    }
}

TEST(Models, AFigureIsFilledAroundItsHoles) {
    Figure eight{{{0, 0}, {3, 0}, {3, 5}, {0, 5}},
                 {{{1, 1}, {1, 2}, {2, 2}, {2, 1}}, {{1, 3}, {1, 4}, {2, 4}, {2, 3}}}};
    float area = 0;
    // Sizes are added without their sign, so a filled hole or overlapping triangles would raise
    // the sum above 3 * 5 - 2 = 13.
    for (auto [a, b, c] : Triangulate(eight)) area += std::abs(SignedArea({a, b, c}));
    EXPECT_FLOAT_EQ(area, 13);
}

TEST(Models, ABorrowedModelIsRecolouredAndStoodOnItsBase) {
    Geometry toy = MakeParts(ParseJson(R"({
        "Brick": [{"box": [1, 2, 4], "color": "red+50"}],
        "Main": [{"model": "Toy/Brick", "recolor": {"red": "blue"}, "glow": 1, "rotate": [90, 0, 0], "base": [5, 1, 0],
                  "omit": ["top"]}]})"));
    // Turned by 90 degrees about x, the brick of 1 by 2 by 4 is 4 high; with its base at y = 1 its
    // centre is at 3.
    EXPECT_TRUE(Approximately(toy.bounds().center, Vec3(5, 3, 0)));
    MeshData mesh = toy.ToMesh();
    // A box has 12 triangles and loses 2 with its top; the five faces left have four vertices
    // each, shared with no other face.
    EXPECT_EQ(mesh.triangleCount(), 10);
    EXPECT_EQ(mesh.vertices.size(), 20u);
    // The "+50" outlasts the recolouring: blue goes halfway to white, and 127.5 rounds to 128.
    EXPECT_EQ(mesh.vertices[0].color, (Pixel{128, 128, 255, 255}));
}

TEST(Models, AMistakeIsReportedAtItsEntry) {
    struct Case {
        const char* shape;
        const char* message;
    };
    for (auto [shape, message] : {
             Case{R"({"box": 1, "sphere": 1})", "exactly one shape"},
             {R"({"box": 1, "color": "rde"})", "unknown colour 'rde'"},
             {R"({"box": 1, "color": "red+x"})", "unknown colour"},
             {R"({"box": 1, "omit": ["under"]})", "cannot omit 'under'"},
             {R"({"lathe": []})", "too few points"},
             {R"({"text": "A", "font": "Gothic"})", "unknown font"},
             {R"({"model": "Toy/Other"})", "unknown model"},
             {R"({"model": "Toy/Main"})", "contains itself"},
         }) {
        // A good box comes first, so an error that merely pointed at the list or its first entry
        // would fail. The doubled braces are fmt's way to write single ones.
        Json parts = ParseJson(fmt::format(R"({{"Main": [{{"box": 1}}, {}]}})", shape));
        try {
            MakeParts(parts);
            ADD_FAILURE() << shape;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
            // This compares addresses, not values: `where` has to point into this very `parts`,
            // which therefore must be passed on by reference and outlive the catch.
            EXPECT_EQ(error.where, &parts["Main"][1]) << shape;
        }
    }
}

}  // namespace
}  // namespace glitzway::content
