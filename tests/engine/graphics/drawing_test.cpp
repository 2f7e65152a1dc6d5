#include "engine/graphics/camera.h"
#include "engine/graphics/frame_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/png_rows.h"
#include "engine/graphics/post_effect.h"
#include "engine/graphics/quad_batch.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/world_bend.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace glitzway::engine {
namespace {

constexpr int kSide = 40;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
const Rect kWhole{{0, 0}, {1, 1}};

class Overlay : public Surface {
public:
    explicit Overlay(std::function<void(QuadBatch&)> paint) : _paint(std::move(paint)) { SetShown(true); }

    Placement placement() const override { return {}; }
    void PaintInto(QuadBatch& batch) override { _paint(batch); }

private:
    std::function<void(QuadBatch&)> _paint;
};

/// Draws real frames on a small screen, through a camera for which a unit of the world is a pixel.
class Drawing : public tests::EngineTest {
protected:
    Drawing() { Screen::Resize(kSide, kSide); }

    static Ref<Camera> AddCamera(Color background) {
        Ref<Camera> added = Spawn<Camera>();
        added->transform().SetPosition({kSide / 2, kSide / 2, 0});
        added->orthographic = true;
        added->orthographicSize = kSide / 2;
        added->clear = Camera::Clear::Color;
        added->background = background;
        return added;
    }

    /// A glowing square, 10 across, that faces the camera.
    Ref<MeshRenderer> AddCard(Vec3 position, Color color) {
        Ref<MeshRenderer> card = Spawn<MeshRenderer>();
        card->transform().SetPosition(position);
        card->mesh = _square;
        card->color = color;
        return card;
    }

    void Draw(bool multisample = false) {
        Step();
        window->renderer().Draw(multisample);
        _frame = window->renderer().ReadPixels();
    }

    Color Drawn(int x, int y) const { return _frame.At(x, y).ToColor(); }

    testing::AssertionResult Shows(int x, int y, Color color) const {
        Color drawn = _frame.At(x, y).ToColor();
        if (glm::distance(drawn.ToVec4(), color.ToVec4()) < 0.03f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << drawn.ToString();
    }

    std::unique_ptr<Window> window = Window::OpenOffscreen();
    Ref<Camera> camera = AddCamera(kBlack);

private:
    static MeshVertex At(float x, float y) { return {{x, y, 0}, {0, 0, -127}}; }

    std::shared_ptr<Mesh> _square =
        std::make_shared<Mesh>(MeshData{{At(-5, -5), At(-5, 5), At(5, 5), At(5, -5)}, {0, 1, 2, 0, 2, 3}});
    Bitmap _frame;
};

TEST_F(Drawing, NearHidesFarAndSeeThroughBlendsWithCopiesSharingADraw) {
    AddCard({10, 10, 2}, kBlue.WithAlpha(0.5f));
    AddCard({10, 15, 5}, kRed);
    AddCard({15, 15, 9}, kGreen);
    AddCard({32, 32, 5}, kGreen)->transform().SetLocalScale({-1, 1, 1});
    AddCard({32, 8, 5}, kGreen)->transform().SetEulerAngles({0, 180, 0});
    AddCard({90, 10, 5}, kGreen);
    for (bool multisample : {false, true}) {
        Draw(multisample);
        EXPECT_TRUE(Shows(12, 18, kRed));
        EXPECT_TRUE(Shows(18, 18, kGreen));
        EXPECT_TRUE(Shows(8, 12, {0.5f, 0, 0.5f}));
        EXPECT_TRUE(Shows(32, 32, kGreen)) << "mirrored";
        EXPECT_TRUE(Shows(32, 8, kBlack)) << "seen from behind";
    }
    EXPECT_EQ(window->renderer().statistics().triangles, 10);
    EXPECT_EQ(window->renderer().statistics().drawCalls, 3);
}

/// Under an opaque shape that covers the whole screen, neither the cameras nor what the overlay painted before it
/// are drawn; a see-through shape, or one short of the screen's edge, hides nothing.
TEST_F(Drawing, AnOpaqueOverlayOverTheWholeScreenLeavesOutWhatItHides) {
    AddCard({20, 20, 5}, kRed);
    struct Case {
        const char* what;
        Rect cover;
        float alpha;
        Color overCard;
        bool hides;
    };
    for (const Case& which : {Case{"opaque", {{0, 0}, {kSide, kSide}}, 1, kBlue, true},
                              Case{"in two bands", {{0, 0}, {kSide, kSide / 2}}, 1, kBlue, true},
                              Case{"see-through", {{0, 0}, {kSide, kSide}}, 0.5f, {0.5f, 0, 0.5f}, false},
                              Case{"short of an edge", {{0, 0}, {kSide, kSide - 1}}, 1, kBlue, false}}) {
        const bool bands = which.cover.size.y < kSide / 2 + 1;
        Overlay overlay([&](QuadBatch& batch) {
            batch.AddRect({{0, 0}, {4, 4}}, kWhole, kGreen);
            batch.AddRect(which.cover, kWhole, kBlue.WithAlpha(which.alpha));
            if (bands) batch.AddRect({{0, kSide / 2}, {kSide, kSide / 2}}, kWhole, kBlue);
            batch.AddRect({{30, 30}, {4, 4}}, kWhole, kGreen);
        });
        Draw();
        EXPECT_TRUE(Shows(32, 32, kGreen)) << which.what << ": what comes after the cover shows";
        EXPECT_TRUE(Shows(20, 20, which.overCard)) << which.what;
        EXPECT_EQ(window->renderer().statistics().triangles, which.hides ? 4 + 2 * bands : 8) << which.what;
    }
}

/// An opaque rectangle that a later one hides wholly is left out, and a see-through one or one that peeps out is not.
TEST_F(Drawing, AnOpaqueRectangleUnderALaterOneIsLeftOut) {
    QuadBatch batch;
    batch.AddRect({{10, 10}, {10, 10}}, kWhole, kRed);
    batch.AddRect({{10, 10}, {10, 10}}, kWhole, kRed.WithAlpha(0.5f));
    batch.AddRect({{5, 5}, {16, 10}}, kWhole, kRed);
    batch.AddRect({{5, 5}, {20, 20}}, kWhole, kGreen);
    const auto shown = [&](std::size_t shape) {
        const std::span<const std::uint32_t> triangles = batch.indices().subspan(shape * 6, 6);
        return std::ranges::any_of(triangles, [&](std::uint32_t index) { return index != triangles[0]; });
    };
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1)) << "see-through";
    EXPECT_FALSE(shown(2));
    EXPECT_TRUE(shown(3));
    EXPECT_EQ(batch.covers().size(), 1);
    // Only what lies in the same plane is beneath it: a quad that lines up with it only when seen along z, as one of
    // the sky's sphere, and one in a plane behind it, both stay.
    QuadBatch deep;
    const auto quad = [&](float nearZ, float farZ) {
        deep.AddFan(std::array{Corner{{10, 10, nearZ}, {}, kRed}, Corner{{10, 20, farZ}, {}, kRed},
                               Corner{{20, 20, farZ}, {}, kRed}, Corner{{20, 10, nearZ}, {}, kRed}});
    };
    quad(0, 1);
    quad(3, 3);
    deep.AddRect({{5, 5}, {20, 20}}, kWhole, kGreen);
    for (std::size_t shape : {0, 1}) {
        const std::span<const std::uint32_t> triangles = deep.indices().subspan(shape * 6, 6);
        EXPECT_TRUE(std::ranges::any_of(triangles, [&](std::uint32_t index) { return index != triangles[0]; }))
            << "shape " << shape;
    }
    Overlay overlay([&](QuadBatch& into) {
        into.AddRect({{0, 0}, {30, 30}}, kWhole, kRed);
        into.AddRect({{0, 0}, {20, 20}}, kWhole, kRed.WithAlpha(0.5f));
        into.AddRect({{0, 0}, {20, 40}}, kWhole, kBlue);
    });
    Draw();
    EXPECT_TRUE(Shows(10, 10, kBlue));
    EXPECT_TRUE(Shows(25, 25, kRed)) << "where it peeps out";
}

/// A plain rectangle mostly under a later one, as the side of a box under the next box of a card, is painted only
/// around it, in strips that shade as the whole did; a picture, or one hidden less than half, is painted whole.
TEST_F(Drawing, APlainRectangleMostlyUnderALaterOneIsPaintedOnlyAroundIt) {
    const auto shaded = [](QuadBatch& into) {
        into.AddFan(std::array{Corner{{0, 0, 0}, {}, kRed}, Corner{{0, 40, 0}, {}, kBlue},
                               Corner{{40, 40, 0}, {}, kBlue}, Corner{{40, 0, 0}, {}, kRed}});
    };
    for (auto [over, covers] : {
             std::pair(Rect{{10, 10}, {20, 20}}, 2u),  // A quarter hidden: whole.
             {{{5, 5}, {30, 30}}, 4},                  // Four strips round it, the last joined with it.
             {{{-5, 20}, {50, 30}}, 2},                // Only the strip below it.
         }) {
        QuadBatch batch;
        shaded(batch);
        batch.AddRect(over, kWhole, kGreen);
        EXPECT_EQ(batch.covers().size(), covers) << over.position.x;

        std::vector<Color> alone;
        {
            Overlay overlay(shaded);
            Draw();
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) alone.push_back(Drawn(x, y));
            }
        }
        Overlay overlay([&](QuadBatch& into) {
            shaded(into);
            into.AddRect(over, kWhole, kGreen);
        });
        Draw();
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const bool under = over.Contains({x + 0.5f, y + 0.5f});
                // A strip's corners take their colours to the nearest step of 255.
                const Vec4 off =
                    glm::abs((Drawn(x, y) - (under ? kGreen : alone[std::size_t(y * kSide + x)])).ToVec4());
                ASSERT_LE(std::max({off.r, off.g, off.b, off.a}), 1.5f / 255)
                    << x << "," << y << " under " << over.position.x;
            }
        }
    }
    const Texture texture(4, 4);
    QuadBatch pictured;
    pictured.AddRect({{0, 0}, {40, 40}}, kWhole, kWhite, {.texture = &texture, .opaque = true});
    pictured.AddRect({{5, 5}, {30, 30}}, kWhole, kGreen);
    EXPECT_EQ(pictured.covers().size(), 2u);
}

/// A still camera shows the picture that it took when it became still, however the world moves, and follows the
/// world again once it no longer is.
/// Its world stands still, but not the camera: on the move, it is painted as any camera is, and it takes its picture
/// again where it comes to stand. One that clears nothing has the frame's black under its world in the picture too.
TEST_F(Drawing, AStillCameraShowsThePictureItTookUntilItOrTheCameraMovesAgain) {
    for (Camera::Clear clear : {Camera::Clear::Color, Camera::Clear::Nothing}) {
        camera->clear = clear;
        camera->transform().SetPosition({kSide / 2, kSide / 2, 0});
        Ref<MeshRenderer> card = AddCard({10, 10, 5}, kRed);
        camera->still = true;
        auto expectHeld = [&](int x, int y) {
            EXPECT_TRUE(Shows(x, y, kRed)) << x << " " << y;
            EXPECT_EQ(window->renderer().statistics().triangles, 1) << "one triangle a frame";
        };
        Draw();
        Draw();
        card->transform().SetPosition({30, 30, 5});
        Draw();
        expectHeld(10, 10);
        EXPECT_TRUE(Shows(30, 30, kBlack));

        camera->transform().SetPosition({kSide / 2 + 5, kSide / 2, 0});
        Draw();
        EXPECT_TRUE(Shows(25, 30, kRed));
        EXPECT_TRUE(Shows(10, 10, kBlack));
        Draw();
        card->transform().SetPosition({10, 10, 5});
        Draw();
        expectHeld(25, 30);
        EXPECT_TRUE(Shows(5, 10, kBlack));

        camera->still = false;
        Draw();
        EXPECT_TRUE(Shows(5, 10, kRed));
        EXPECT_TRUE(Shows(25, 30, kBlack));
        Destroy(Ref(card->gameObject()));
        Step();
    }
}

/// The veil that the overlays first paint over the whole screen goes into a still camera's picture, which is taken
/// again when the veil changes; under a camera that paints after the still one, the veil is painted as before.
TEST_F(Drawing, AStillCameraTakesTheVeilOverItIntoItsPicture) {
    AddCard({10, 10, 5}, kRed);
    camera->still = true;
    Color veil;
    Overlay overlay([&](QuadBatch& batch) {
        batch.AddRect({{0, 0}, {kSide, kSide}}, kWhole, veil);
        batch.AddRect({{30, 30}, {5, 5}}, kWhole, kGreen);
    });
    for (float alpha : {0.5f, 0.75f}) {
        veil = kBlack.WithAlpha(alpha);
        // Painted, taken, shown.
        for (int frame = 0; frame < 3; ++frame) Draw();
        EXPECT_TRUE(Shows(10, 10, {1 - alpha, 0, 0}));
        EXPECT_TRUE(Shows(32, 32, kGreen));
        EXPECT_EQ(window->renderer().statistics().triangles, 3) << "the still picture and the square";
    }

    Ref<Camera> over = AddCamera(kBlack);
    over->depth = 1;
    over->clear = Camera::Clear::Nothing;
    AddCard({30, 10, 5}, kBlue);
    Draw();
    EXPECT_TRUE(Shows(10, 10, {0.25f, 0, 0}));
    EXPECT_TRUE(Shows(30, 10, {0, 0, 0.25f})) << "veiled";
}

/// A still picture is not copied where the largest opaque overlay will paint over it, but wherever else the overlays
/// leave it to show: beyond the clip that cuts the overlay, and in a pixel that the overlay's edge only half covers.
TEST_F(Drawing, AStillPictureIsCopiedOnlyAroundWhatAnOpaqueOverlayHides) {
    camera->background = kRed;
    camera->still = true;
    // It stands from now on.
    Draw();
    struct Case {
        const char* what;
        Rect cover;
        std::optional<Rect> clip;
        Vec2 hidden, shown;
        int triangles;
    };
    for (const Case& which : {Case{"whole", {{10, 10}, {20, 20}}, {}, {29, 29}, {30, 30}, 4 + 2},
                              Case{"on half pixels", {{9.5f, 9.5f}, {21, 21}}, {}, {10, 10}, {30, 30}, 4 + 2},
                              Case{"clipped", {{5, 5}, {30, 30}}, Rect{{0, 0}, {kSide, 25}}, {15, 15}, {15, 28}, 4 + 2},
                              Case{"small", {{10, 10}, {9, 9}}, {}, {15, 15}, {20, 20}, 1 + 2}}) {
        Overlay overlay([&](QuadBatch& batch) {
            batch.SetClip(which.clip);
            batch.AddRect(which.cover, kWhole, kBlue);
        });
        Draw();
        EXPECT_TRUE(Shows(int(which.hidden.x), int(which.hidden.y), kBlue)) << which.what;
        EXPECT_TRUE(Shows(int(which.shown.x), int(which.shown.y), kRed)) << which.what;
        EXPECT_TRUE(Shows(2, 2, kRed)) << which.what;
        EXPECT_EQ(window->renderer().statistics().triangles, which.triangles) << which.what;
    }
}

/// Over a still camera, a steady dimmer is kept with the world even where it alone would not pay for its picture, and
/// the kept picture is copied only around the opaque rectangle that moves over it, wherever that goes.
TEST_F(Drawing, AKeptPictureIsCopiedOnlyAroundWhatALaterOpaqueOverlayHides) {
    camera->background = kRed;
    camera->still = true;
    float moving = 0;
    Overlay overlay([&](QuadBatch& batch) {
        batch.AddRect({{0, 0}, Vec2(kSide)}, kWhole, kBlack.WithAlpha(0.5f));
        batch.AddRect({{moving, 10}, {20, 20}}, kWhole, kBlue);
    });
    for (int frame = 0; frame < 6; ++frame) {
        ++moving;
        Draw();
    }
    EXPECT_EQ(window->renderer().statistics().triangles, 4 + 2) << "the strips about the square, and the square";
    EXPECT_TRUE(Shows(int(moving) + 10, 20, kBlue));
    EXPECT_TRUE(Shows(int(moving) - 1, 20, {0.5f, 0, 0})) << "where the square was";
    EXPECT_TRUE(Shows(int(moving) + 21, 20, {0.5f, 0, 0}));
    EXPECT_TRUE(Shows(20, 35, {0.5f, 0, 0}));
}

/// A see-through shape that a later opaque rectangle hides wholly is left out, which shows nowhere; one that the
/// rectangle does not hide still shows: where it peeps out by half a pixel, beyond the rectangle's clip, when the
/// rectangle comes first, and over a rectangle of an overlay painted before it.
TEST_F(Drawing, WhatALaterOpaqueRectangleHidesWhollyIsLeftOut) {
    const Color veiled{0, 0.5f, 0.5f}, green = kGreen.WithAlpha(0.5f);
    struct Case {
        const char* what;
        Rect shape;
        std::optional<Rect> clip;
        bool coverFirst;
        Vec2 probe;
        Color shows;
    };
    for (const Case& which :
         {Case{"hidden", {{10, 10}, {20, 20}}, {}, false, {20, 20}, kBlue},
          Case{"peeping out", {{4.5f, 10}, {20, 20}}, {}, false, {4, 20}, {0, 0.5f, 0}},
          Case{"beyond the clip", {{10, 10}, {20, 20}}, Rect{{0, 0}, {kSide, 20}}, false, {20, 25}, {0, 0.5f, 0}},
          Case{"after it", {{10, 10}, {20, 20}}, {}, true, {20, 20}, veiled}}) {
        const Rect cover{{5, 5}, {30, 30}};
        Overlay under([&](QuadBatch& batch) {
            if (which.coverFirst) batch.AddRect(cover, kWhole, kBlue);
        });
        Overlay over([&](QuadBatch& batch) {
            batch.AddRect(which.shape, kWhole, green);
            if (which.coverFirst) return;
            batch.SetClip(which.clip);
            batch.AddRect(cover, kWhole, kBlue);
        });
        Draw();
        EXPECT_TRUE(Shows(int(which.probe.x), int(which.probe.y), which.shows)) << which.what;
    }
}

/// A see-through picture that a later opaque rectangle hides in part is painted only around it, and looks there as
/// it did whole: its colours, its texels and its edges, with no seam where it is cut and nothing painted twice.
TEST_F(Drawing, WhatALaterOpaqueRectangleHidesOfAShapeIsCutAway) {
    Texture texels(4, 4);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) texels.SetPixel(x, y, Color{x / 3.f, y / 3.f, 0.5f});
    }
    const Rect cover{{6, 6}, {28, 27}};
    bool covered = false;
    Overlay overlay([&](QuadBatch& batch) {
        // A square turned on its corner, its colour and its picture changing across it.
        const std::array<Corner, 4> corners{
            Corner{{20, -4, 0}, {0, 0}, kWhite.WithAlpha(0.5f)}, Corner{{44, 20, 0}, {1, 0}, kRed.WithAlpha(0.7f)},
            Corner{{20, 44, 0}, {1, 1}, kBlue.WithAlpha(0.5f)}, Corner{{-4, 20, 0}, {0, 1}, kGreen.WithAlpha(0.9f)}};
        batch.AddFan(corners, {&texels});
        if (covered) batch.AddRect(cover, kWhole, kBlack);
    });
    Draw();
    const Bitmap whole = window->renderer().ReadPixels();
    covered = true;
    Draw();
    const Bitmap cut = window->renderer().ReadPixels();
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) {
            if (cover.Contains({x + 0.5f, y + 0.5f})) {
                EXPECT_TRUE(Shows(x, y, kBlack)) << x << ", " << y;
                continue;
            }
            const Color before = whole.At(x, y).ToColor(), after = cut.At(x, y).ToColor();
            EXPECT_LT(glm::distance(before.ToVec4(), after.ToVec4()), 0.02f)
                << x << ", " << y << ": " << before.ToString() << " then " << after.ToString();
        }
    }
}

/// Overlays that stay the same for a few frames over the shape that covers the screen are shown from a picture of
/// them, and only what changes after them is painted again; a change to any of them, its texture's pixels included,
/// shows in the frame where it happens. A multisampled frame keeps nothing.
TEST_F(Drawing, SteadyOverlaysAreShownFromTheirPictureUntilOneOfThemChanges) {
    Texture white(4, 4);
    Color box = kBlue.WithAlpha(0.5f);
    float moving = 0;
    Overlay overlay([&](QuadBatch& batch) {
        batch.AddRect({{0, 0}, Vec2(kSide)}, kWhole, kRed);
        batch.AddRect({{0, 0}, Vec2(kSide)}, kWhole, box);
        batch.AddRect({{0, 20}, {kSide, 20}}, kWhole, kWhite, {&white});
        batch.AddRect({{moving, 0}, {5, 5}}, kWhole, kGreen);
    });
    auto settle = [&] {
        for (int frame = 0; frame < 5; ++frame) {
            ++moving;
            Draw();
        }
    };
    settle();
    EXPECT_TRUE(Shows(10, 10, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows(10, 30, kWhite));
    EXPECT_TRUE(Shows(int(moving) + 2, 2, kGreen));
    EXPECT_TRUE(Shows(int(moving) - 2, 2, {0.5f, 0, 0.5f})) << "where the square was";
    EXPECT_EQ(window->renderer().statistics().triangles, 3) << "the kept picture and the square";

    box = kBlue.WithAlpha(0.25f);
    Draw();
    EXPECT_TRUE(Shows(10, 10, {0.75f, 0, 0.25f}));
    EXPECT_EQ(window->renderer().statistics().triangles, 8);
    settle();
    EXPECT_TRUE(Shows(10, 10, {0.75f, 0, 0.25f}));
    EXPECT_EQ(window->renderer().statistics().triangles, 3);

    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) white.SetPixel(x, y, kGreen);
    }
    Draw();
    EXPECT_TRUE(Shows(10, 30, kGreen));

    settle();
    Draw(true);
    EXPECT_TRUE(Shows(10, 30, kGreen));
    EXPECT_EQ(window->renderer().statistics().triangles, 8);
}

/// Over a still camera that fills the screen, the picture holds the camera's world, the veil and the steady shapes
/// above it; it is taken again when the camera moves, and once the camera is no longer still, its world is painted
/// again under all of them.
TEST_F(Drawing, SteadyOverlaysOverAStillCameraAreKeptWithItsWorld) {
    Ref<MeshRenderer> card = AddCard({10, 10, 5}, kRed);
    camera->still = true;
    Texture white(4, 4);
    float moving = 0;
    Overlay overlay([&](QuadBatch& batch) {
        batch.AddRect({{0, 0}, Vec2(kSide)}, kWhole, kBlack.WithAlpha(0.5f));
        batch.AddRect({{20, 0}, {20, kSide}}, kWhole, kBlue.WithAlpha(0.5f), {&white});
        batch.AddRect({{moving, 30}, {5, 5}}, kWhole, kGreen);
    });
    for (int frame = 0; frame < 5; ++frame) {
        ++moving;
        Draw();
    }
    EXPECT_TRUE(Shows(10, 10, {0.5f, 0, 0}));
    EXPECT_TRUE(Shows(30, 10, {0, 0, 0.5f}));
    EXPECT_TRUE(Shows(int(moving) + 2, 32, kGreen));
    EXPECT_EQ(window->renderer().statistics().triangles, 3) << "the kept picture and the square";

    camera->transform().SetPosition({kSide / 2 + 5, kSide / 2, 0});
    Draw();
    EXPECT_TRUE(Shows(3, 10, {0.5f, 0, 0})) << "seen from where the camera went";
    EXPECT_TRUE(Shows(12, 10, kBlack));
    camera->transform().SetPosition({kSide / 2, kSide / 2, 0});

    camera->still = false;
    card->transform().SetPosition({10, 25, 5});
    Draw();
    EXPECT_TRUE(Shows(10, 25, {0.5f, 0, 0}));
    EXPECT_TRUE(Shows(10, 10, kBlack));
}

/// Over a world that moves, steady shapes are laid over it from a picture of their own, which holds how much they
/// cover each pixel: the world shows through them as if they were painted. What changes among them is painted before
/// the picture where nothing of it lies under the picture, after it where it lies over the picture, and the steady
/// shapes over one that changes are painted as they come. The picture is taken again as soon as one of them changes.
TEST_F(Drawing, SteadyOverlaysAreLaidOverAMovingWorldInTheirOrder) {
    Ref<MeshRenderer> card = AddCard({10, 10, 5}, kRed);
    Texture white(4, 4);
    float moving = 0;
    Color middle = kGreen.WithAlpha(0.5f);
    bool under = false;
    Overlay overlay([&](QuadBatch& batch) {
        batch.AddRect({{moving, 30}, {5, 5}}, kWhole, kGreen);
        batch.AddRect({{0, 0}, {kSide, 20}}, kWhole, kBlue.WithAlpha(0.5f), {&white});
        if (under) batch.AddRect({{1 + float(int(moving) % 2), 16}, {5, 4}}, kWhole, kRed.WithAlpha(0.5f));
        batch.AddRect({{0, 0}, {kSide, 20}}, kWhole, middle);
        batch.AddRect({{moving + 10, 24}, {5, 5}}, kWhole, kBlue);
        batch.AddRect({{0, 0}, {kSide, 20}}, kWhole, kWhite.WithAlpha(0.5f), {&white});
        batch.AddRect({{moving, 0}, {5, 4}}, kWhole, kRed.WithAlpha(0.5f));
    });
    auto step = [&] {
        ++moving;
        card->transform().SetPosition({10 + moving, 10, 5});
        Draw();
    };
    step();
    EXPECT_EQ(window->renderer().statistics().triangles, 14);
    for (int frame = 0; frame < 5; ++frame) step();
    EXPECT_EQ(window->renderer().statistics().triangles, 9) << "the three shapes laid at once";
    const int x = int(moving) + 10;
    EXPECT_TRUE(Shows(x, 10, {0.625f, 0.75f, 0.625f})) << "the card, where it moved to, through the shapes";
    EXPECT_TRUE(Shows(x + 8, 10, {0.5f, 0.75f, 0.625f}));
    EXPECT_TRUE(Shows(int(moving) + 2, 2, {0.75f, 0.375f, 0.3125f})) << "what changes after them, over them";
    EXPECT_TRUE(Shows(int(moving) + 12, 26, kBlue)) << "what changes among them, apart from them";
    EXPECT_TRUE(Shows(int(moving) + 2, 32, kGreen));

    middle = kBlue.WithAlpha(0.5f);
    step();
    EXPECT_TRUE(Shows(int(moving) + 18, 10, {0.5f, 0.5f, 0.875f}));

    middle = kGreen.WithAlpha(0.5f);
    under = true;
    for (int frame = 0; frame < 6; ++frame) {
        step();
        EXPECT_TRUE(Shows(3, 17, {0.625f, 0.75f, 0.5625f})) << "what changes under steady shapes, under them" << frame;
    }
}

/// Shapes are kept only up to the first that moves: one that changes every other frame is never kept, so that no
/// frame pays for a picture that the next throws away, and neither is a model alive on an overlay.
TEST_F(Drawing, OnlyTheSteadyShapesBeforeTheFirstThatMovesAreKept) {
    Ref<MeshRenderer> model = AddCard({10, 20, 5}, kWhite);
    Texture white(4, 4);
    Color blinking;
    bool withModel = false;
    Overlay overlay([&](QuadBatch& batch) {
        batch.AddRect({{0, 0}, Vec2(kSide)}, kWhole, kRed);
        batch.AddRect({{0, 0}, Vec2(kSide)}, kWhole, kBlue.WithAlpha(0.5f), {&white});
        if (withModel) {
            batch.AddModel(*model);
        } else {
            batch.AddRect({{0, 0}, Vec2(kSide)}, kWhole, blinking);
            batch.AddRect({{0, 0}, Vec2(kSide)}, kWhole, blinking, {&white});
        }
        batch.AddRect({{30, 0}, {10, 10}}, kWhole, kGreen, {&white});
    });
    for (bool alive : {false, true}) {
        withModel = alive;
        for (int frame = 0; frame < 12; ++frame) {
            blinking = (frame / 2 % 2 ? kWhite : kBlack).WithAlpha(0.5f);
            model->transform().SetPosition({10.f + float(frame), 20, 5});
            Draw();
            if (frame < 5) continue;
            EXPECT_EQ(window->renderer().statistics().triangles, alive ? 8 : 7) << alive << " " << frame;
            EXPECT_TRUE(Shows(35, 5, kGreen));
            if (!alive) continue;
            EXPECT_TRUE(Shows(frame + 10, 20, kWhite)) << frame;
            EXPECT_TRUE(Shows(frame + 3, 20, {0.5f, 0, 0.5f})) << frame;
        }
    }
}

/// Behind a shape that holds what is behind it, over a still camera, what changes stands as it was once kept, so
/// that only what lies over the holding shape is painted again; without the hold, the change shows at once.
TEST_F(Drawing, WhatAShapeHoldsBehindItStandsStillOverAStillCamera) {
    AddCard({10, 10, 5}, kRed);
    camera->still = true;
    Texture white(4, 4);
    float moving = 0;
    bool holding = true;
    Overlay overlay([&](QuadBatch& batch) {
        batch.AddRect({{moving, 30}, {5, 5}}, kWhole, kGreen);
        batch.AddRect({{0, 0}, {kSide, 20}}, kWhole, kBlue.WithAlpha(0.5f));
        if (holding) batch.HoldWhatIsBehind();
        batch.AddRect({{0, 0}, Vec2(kSide)}, kWhole, kBlack.WithAlpha(0.5f));
        batch.AddRect({{20, 0}, {20, kSide}}, kWhole, kBlue.WithAlpha(0.5f), {&white});
        // Cuts away what it hides of the shapes behind: the hold stays where it was in the painting order.
        batch.AddRect({{0, 0}, {16, 20}}, kWhole, kRed);
    });
    auto step = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            ++moving;
            Draw();
        }
    };
    step(6);
    const float held = moving;
    step(1);
    int left = 0;
    while (left < kSide && !Shows(left, 32, {0, 0.5f, 0})) ++left;
    ASSERT_LT(left, kSide) << "the square shows, dimmed";
    EXPECT_LT(float(left), held) << "where it stood when it was kept";
    EXPECT_EQ(window->renderer().statistics().triangles, 1) << "the kept picture alone";
    step(3);
    EXPECT_TRUE(Shows(left, 32, {0, 0.5f, 0}));
    EXPECT_TRUE(Shows(10, 10, kRed));
    EXPECT_TRUE(Shows(30, 30, {0, 0, 0.5f}));

    holding = false;
    step(1);
    EXPECT_TRUE(Shows(int(moving) + 2, 32, {0, 0.5f, 0}));
    EXPECT_FALSE(Shows(left, 32, {0, 0.5f, 0}));
}

/// A camera leaves out only the rows that opaque bands across the whole screen hide: not what a narrower one hides,
/// nor what a band's clip leaves showing.
TEST_F(Drawing, ACameraPaintsAllThatOpaqueBandsAcrossTheScreenLeaveShowing) {
    camera->background = kRed;
    Overlay overlay([&](QuadBatch& batch) {
        batch.AddRect({{0, 30}, {kSide, 10}}, kWhole, kBlue);
        batch.AddRect({{0, 10}, {30, 5}}, kWhole, kGreen);
        batch.SetClip(Rect{{0, 0}, {kSide, 5}});
        batch.AddRect({{0, 0}, {kSide, 10}}, kWhole, kBlue);
    });
    Draw();
    EXPECT_TRUE(Shows(20, 35, kBlue));
    EXPECT_TRUE(Shows(20, 29, kRed));
    EXPECT_TRUE(Shows(20, 2, kBlue));
    EXPECT_TRUE(Shows(20, 7, kRed)) << "beyond the band's clip";
    EXPECT_TRUE(Shows(20, 12, kGreen));
    EXPECT_TRUE(Shows(35, 12, kRed)) << "beside a narrower rectangle";
}

/// A software rasterizer reads every texture of a draw call at each of its pixels, so plain colour and pictures
/// never share one; neighbours of one kind still do.
TEST_F(Drawing, PlainColourAndPicturesHaveDrawCallsOfTheirOwn) {
    auto picture = std::make_shared<Texture>(2, 2);
    Overlay overlay([&](QuadBatch& batch) {
        batch.AddRect({{0, 0}, {10, 10}}, kWhole, kRed);
        batch.AddRect({{10, 0}, {10, 10}}, kWhole, kRed);
        batch.AddRect({{20, 0}, {10, 10}}, kWhole, kGreen, {.texture = picture.get()});
        batch.AddRect({{30, 0}, {10, 10}}, kWhole, kGreen, {.texture = picture.get()});
        batch.AddRect({{0, 20}, {10, 10}}, kWhole, kBlue);
    });
    Draw();
    EXPECT_TRUE(Shows(5, 5, kRed));
    EXPECT_TRUE(Shows(25, 5, kGreen));
    EXPECT_TRUE(Shows(5, 25, kBlue));
    EXPECT_EQ(window->renderer().statistics().drawCalls, 3);
}

// Far off, so that the eye looks at each pane nearly along the same line.
TEST_F(Drawing, GlassLetsWhatIsBehindShowWhereItFacesTheEyeAndCoversTowardsItsOutline) {
    AddCard({20, 20, 150}, kRed)->transform().SetLocalScale({4, 4, 1});
    auto glass = std::make_shared<Material>();
    glass->blend = Material::Blend::Glass;
    for (auto [x, turn] : {std::pair{8.f, 0.f}, {32.f, 75.f}}) {
        Ref<MeshRenderer> pane = AddCard({x, 20, 100}, {1, 1, 1});
        pane->material = glass;
        pane->transform().SetEulerAngles({0, turn, 0});
        pane->transform().SetLocalScale({2, 1, 1});
    }
    Draw();
    EXPECT_LT(Drawn(8, 20).g, 0.2f) << "face on";
    EXPECT_GT(Drawn(32, 20).g, 0.4f) << "nearly edge on";
    EXPECT_TRUE(Shows(20, 35, kRed));
}

TEST_F(Drawing, ShowsOnlyWhatIsRunningAndOnALayerThatTheCameraSees) {
    Ref<MeshRenderer> hidden = AddCard({5, 5, 5}, kRed), destroyed = AddCard({15, 5, 5}, kRed);
    AddCard({25, 5, 5}, kRed)->gameObject().SetLayer(28);
    AddCard({35, 5, 5}, kRed);
    hidden->gameObject().SetActive(false);
    Destroy(Ref(destroyed->gameObject()));
    camera->cullingMask = LayerMask::Only(0);

    Ref<Camera> inset = AddCamera(kBlue);
    inset->cullingMask = {};
    inset->viewport = {{0.5f, 0.5f}, {0.5f, 0.5f}};
    Draw();
    for (int x : {5, 15, 25}) EXPECT_TRUE(Shows(x, 5, kBlack)) << x;
    EXPECT_TRUE(Shows(35, 5, kRed));
    EXPECT_TRUE(Shows(25, 25, kBlue));
    EXPECT_TRUE(Shows(15, 25, kBlack));

    AddCard({5, 25, 5}, kRed);
    window->renderer().Draw(false);
    EXPECT_EQ(window->renderer().statistics().triangles, 2) << "not started yet";
}

TEST_F(Drawing, TheFarWorldBendsIntoFogUnderTheSky) {
    camera->clear = Camera::Clear::Sky;
    camera->lighting = std::make_shared<Lighting>();
    camera->lighting->fog = camera->lighting->skyMiddle = camera->lighting->skyTop = kBlue;
    camera->lighting->fogRange = {0, 200};
    Ref<WorldBend> bend = Spawn<WorldBend>();
    bend->vertical = -1;
    bend->start = 0;
    AddCard({20, 20, 100}, kRed);
    Draw();
    EXPECT_TRUE(Shows(20, 10, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows(20, 20, kBlue));

    camera->bend = false;
    Draw();
    EXPECT_TRUE(Shows(20, 20, {0.5f, 0, 0.5f}));
}

TEST_F(Drawing, AnEffectMixesInAPictureCapturedEarlier) {
    Ref<MeshRenderer> card = AddCard({10, 30, 5}, kRed);
    Ref<Camera> capture = Spawn<Camera>();
    capture->CopyFrom(*camera);
    capture->SetEnabled(false);
    capture->targetTexture = std::make_shared<RenderTexture>(kSide, kSide);
    capture->Render();  // Before anything has been drawn, so taken with the first frame.
    Draw();
    capture->Render();
    card->color = kGreen;

    auto material = std::make_shared<Material>();
    material->shader = R"(uniform sampler2D _tex1; uniform float _now;
        vec4 Effect(vec2 uv) { return mix(texture(_tex1, uv), texture(_source, uv), _now); })";
    material->SetTexture("_tex1", capture->targetTexture);
    material->SetFloat("_now", 0.25f);
    camera->gameObject().AddComponent<PostEffect>()->material = material;
    for (bool multisample : {false, true}) {
        Draw(multisample);
        EXPECT_TRUE(Shows(10, 30, {0.75f, 0.25f, 0}));
        EXPECT_TRUE(Shows(10, 10, kBlack));
    }

    material->shader = "nonsense";
    Draw();
    Draw();
    EXPECT_TRUE(Shows(10, 30, kGreen));
    EXPECT_EQ(Logged("does not compile"), 1);
}

TEST_F(Drawing, AModelOnAnOverlayTakesItsTurnAndItsClip) {
    Ref<MeshRenderer> model = AddCard({20, 20, 5}, kRed);
    Overlay overlay([&](QuadBatch& batch) {
        batch.AddRect({{0, 20}, {40, 20}}, kWhole, kBlue);
        batch.SetClip(Rect{{0, 18}, {40, 22}});
        batch.AddModel(*model);
        batch.AddRect({{20, 0}, {20, 40}}, kWhole, kGreen);
    });
    Draw();
    EXPECT_TRUE(Shows(17, 22, kRed));
    EXPECT_TRUE(Shows(22, 22, kGreen));
    EXPECT_TRUE(Shows(17, 16, kBlack)) << "clipped, and left out by the camera";
}

TEST_F(Drawing, AModelOnAnOverlayShowsWholeOverTheNearestWorld) {
    AddCard({20, 20, 1}, kGreen);
    Ref<MeshRenderer> model = AddCard({20, 20, 5}, kRed);
    Overlay overlay([&](QuadBatch& batch) {
        batch.AddRect({{0, 0}, {2, 2}}, kWhole, kBlue);
        batch.AddModel(*model);
    });
    Draw();
    for (auto [x, y] : {std::pair(15, 15), {24, 15}, {15, 24}, {24, 24}})
        EXPECT_TRUE(Shows(x, y, kRed)) << x << ", " << y;
}

TEST_F(Drawing, ASkyOverPartOfTheScreenLeavesBlackAroundItWhateverWasThereBefore) {
    camera->background = kRed;
    Draw();
    EXPECT_TRUE(Shows(20, 30, kRed));

    camera->clear = Camera::Clear::Sky;
    camera->lighting = std::make_shared<Lighting>();
    camera->lighting->fog = camera->lighting->skyMiddle = camera->lighting->skyTop = kBlue;
    camera->viewport = {{0, 0}, {1, 0.5f}};
    Draw();
    EXPECT_TRUE(Shows(20, 10, kBlue));
    EXPECT_TRUE(Shows(20, 30, kBlack));
    camera->viewport = kWhole;
    Draw();
    EXPECT_TRUE(Shows(20, 30, kBlue));
}

TEST_F(Drawing, TheSkyUnderTheHorizonHasTheFogsColourOverAllOrPartOfTheScreen) {
    camera->clear = Camera::Clear::Sky;
    camera->lighting = std::make_shared<Lighting>();
    camera->lighting->fog = kRed;
    camera->lighting->skyMiddle = camera->lighting->skyTop = kBlue;
    camera->transform().SetEulerAngles({90, 0, 0});
    Draw();
    for (auto [x, y] : {std::pair(1, 1), {20, 20}, {38, 38}}) EXPECT_TRUE(Shows(x, y, kRed)) << x << ", " << y;

    camera->viewport = {{0, 0}, {1, 0.5f}};
    Draw();
    EXPECT_TRUE(Shows(20, 10, kRed));
    EXPECT_TRUE(Shows(20, 30, kBlack));

    camera->viewport = kWhole;
    camera->transform().SetEulerAngles({-90, 0, 0});
    Draw();
    EXPECT_TRUE(Shows(20, 20, kBlue));
}

TEST_F(Drawing, ADecodedPictureIsUprightAndFollowsItsEdits) {
    Bitmap picture = Bitmap::Filled(kSide, kSide, kRed);
    picture.Paste(Bitmap::Filled(kSide, kSide, kBlue), 0, kSide / 2);
    std::shared_ptr<Texture> texture = Texture::Decode(picture.EncodePng());
    Overlay overlay([&](QuadBatch& batch) { batch.AddRect({{0, 0}, Vec2(kSide)}, kWhole, kWhite, {texture.get()}); });
    Draw();
    EXPECT_TRUE(Shows(5, 5, kRed));
    EXPECT_TRUE(Shows(5, 35, kBlue));

    texture->SetPixel(5, 5, kGreen);
    Draw();
    EXPECT_TRUE(Shows(5, 5, kGreen));
    EXPECT_FALSE(Texture::Decode("<html>404</html>"));
}

TEST_F(Drawing, ALoadedPictureGoesFromItsFileToTheGpuAndIsReadAgainWhenWanted) {
    Bitmap picture = Bitmap::Filled(kSide, kSide, kRed);
    picture.Paste(Bitmap::Filled(kSide, kSide, kBlue), 0, kSide / 2);
    const std::string file = picture.EncodePng();
    int reads = 0;
    std::shared_ptr<Texture> texture = Texture::Load([&] {
        ++reads;
        return PngRows::Open(file);
    });
    EXPECT_FALSE(texture->holdsPixels()) << "its size alone is read before it is drawn";
    EXPECT_EQ(texture->width(), kSide);
    Overlay overlay([&](QuadBatch& batch) { batch.AddRect({{0, 0}, Vec2(kSide)}, kWhole, kWhite, {texture.get()}); });
    Draw();
    Draw();
    EXPECT_TRUE(Shows(5, 5, kRed));
    EXPECT_TRUE(Shows(5, 35, kBlue));
    EXPECT_FALSE(texture->holdsPixels());
    EXPECT_EQ(reads, 2) << "drawn again from the GPU's copy";

    EXPECT_EQ(texture->GetPixel(5, 35), kBlue);
    EXPECT_EQ(reads, 3);
    texture->SetPixel(5, 5, kGreen);
    Draw();
    EXPECT_TRUE(Shows(5, 5, kGreen));
    EXPECT_TRUE(Shows(5, 35, kBlue));
    EXPECT_TRUE(texture->holdsPixels()) << "an edited picture can no longer be read again";
    EXPECT_EQ(reads, 3);

    EXPECT_FALSE(Texture::Load([] { return std::unique_ptr<RowReader>(); }));
}

TEST_F(Drawing, APictureWhoseFileIsDamagedPartOfTheWayDownIsDrawnClearRatherThanTorn) {
    // Its upper half of blue and green that hardly compresses, so that the file's pixels run to many rows.
    constexpr int kPictureSide = 256;
    Bitmap picture = Bitmap::Filled(kPictureSide, kPictureSide, kRed);
    std::uint32_t state = 1;
    for (int y = kPictureSide / 2; y < kPictureSide; ++y) {
        for (int x = 0; x < kPictureSide; ++x) {
            state = state * 1664525 + 1013904223;
            picture.At(x, y) = {0, std::uint8_t(state >> 24), 255, 255};
        }
    }
    const std::string file = picture.EncodePng();
    bool damaged = false;
    std::shared_ptr<Texture> texture = Texture::Load([&] {
        // The end of its pixels lost, its size still there.
        return PngRows::Open(damaged ? file.substr(0, file.size() * 3 / 4) : file);
    });
    damaged = true;
    Overlay overlay([&](QuadBatch& batch) { batch.AddRect({{0, 0}, Vec2(kSide)}, kWhole, kWhite, {texture.get()}); });
    Draw();
    EXPECT_TRUE(Shows(5, 38, kBlack)) << "the rows that could be read are not drawn";
    EXPECT_TRUE(Shows(5, 5, kBlack));
}

}  // namespace
}  // namespace glitzway::engine
