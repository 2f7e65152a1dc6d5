#include "engine/base/text.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"
#include "ui_test.h"

namespace glitzway::tests {
namespace {

using namespace engine;

class UiDrawing : public UiTest {
protected:
    const QuadBatch& Painted() {
        _batch.Clear();
        Get<Canvas>("Canvas").PaintInto(_batch);
        return _batch;
    }

    /// The area of the painted triangles in square pixels, and their centre of gravity from the middle of the screen.
    std::pair<float, Vec2> Coverage() {
        const QuadBatch& batch = Painted();
        float area = 0;
        Vec2 moment;
        for (std::size_t i = 0; i < batch.indices().size(); i += 3) {
            const auto corner = [&](int k) { return batch.vertices()[batch.indices()[i + k]].position; };
            const float triangle = glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
            area += triangle;
            moment += triangle * (Vec2(corner(0) + corner(1) + corner(2)) / 3.f - kMiddle);
        }
        return {std::round(area), area > 0 ? glm::round(moment / area) : Vec2()};
    }

    static TextLayout Arrange(std::string_view text, const TextFormat& format, Vec2 box = {2000, 2000}) {
        TextLayout layout;
        layout.Arrange(text, Font::Default()->metrics(), format, box);
        return layout;
    }

    /// The lines as they read, " / " between them. A gap wider than a third of a space between letters is a space.
    static std::string Lines(const TextLayout& layout) {
        const float space = Font::Default()->metrics().Find(U' ')->advance * layout.size();
        std::string lines;
        const TextLayout::Letter* before = nullptr;
        for (const TextLayout::Letter& letter : layout.letters()) {
            if (before && letter.origin.y != before->origin.y) {
                lines += " / ";
            } else if (before &&
                       letter.origin.x - before->origin.x - before->glyph->advance * layout.size() > space / 3) {
                lines += ' ';
            }
            AppendCharacter(lines, char32_t(letter.glyph->code));
            before = &letter;
        }
        return lines;
    }

    static float Width(std::string_view text) { return Arrange(text, {}).bounds().size.x; }

private:
    QuadBatch _batch;
};

TEST_F(UiDrawing, ImagesCoverWhatTheirFillAndShapeSay) {
    struct Case {
        std::string_view image, size;
        float area;
        Vec2 center;
    };
    for (auto [image, size, area, center] : {
             Case{"{}", "[-200, 200]", 0, {}},
             {R"({"fill": "Right", "amount": 0.5})", "200", 5000, {-25, 0}},
             {R"({"fill": "Down", "amount": 0.2})", "200", 2000, {0, 40}},
             {R"({"fill": "Radial", "amount": 0.25})", "200", 2500, {25, 25}},
             {R"({"fill": "Radial", "amount": 0.5, "clockwise": false})", "200", 5000, {-25, 0}},
             {R"({"fill": "Radial"})", "200", 10000, {}},
             {R"({"keepAspect": true})", "[600, 200]", 10000, {}},
             {R"({"tiled": true})", "[200, 100]", 5000, {}},
             {"{}", "[20, 200]", 1000, {}},  // Narrower than its border.
         }) {
        Show(fmt::format(R"({{"Box": {{"Image": {}, "Rect": {{"size": {}}}}}}})", image, size));
        const auto sprite = Sprite::Create(std::make_shared<Texture>(64, 64));
        sprite->border = Vec4(24);
        Get<Image>("Box").SetSprite(sprite);
        EXPECT_EQ(Coverage(), std::pair(area, center)) << image << size;
    }
}

/// A sprite whose picture shows only within its outline is painted in that polygon, unless a fill cuts it.
TEST_F(UiDrawing, AnOutlinedSpriteIsPaintedInItsOutline) {
    // A diamond, and the left half of the square.
    for (auto [image, center] : {std::pair("{}", Vec2()), {R"({"fill": "Right", "amount": 0.5})", {-25, 0}}}) {
        Show(fmt::format(R"({{"Icon": {{"Image": {}, "Rect": {{"size": 200}}}}}})", image));
        const auto sprite = Sprite::Create(std::make_shared<Texture>(64, 64));
        sprite->outline = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
        Get<Image>("Icon").SetSprite(sprite);
        EXPECT_EQ(Coverage(), std::pair(5000.f, center)) << image;
    }
}

/// A sprite that is only a gradient is painted as plain colour over the shape of its picture: a backdrop of bands that
/// still hides what lies under it, a disc, or beams; its colours are the gradient's, tinted.
TEST_F(UiDrawing, AFadedSpriteIsPaintedAsPlainColourInTheShapeOfItsPicture) {
    using enum SpriteFade::Shape;
    const std::vector<Color> colors{kWhite, Color{1, 1, 1, 0.5f}, kClear};
    struct Case {
        SpriteFade fade;
        float area;
        bool covers;
    };
    for (const auto& [fade, area, covers] : {
             Case{{.shape = Down, .stops = {0.25f, 0.75f}, .colors = {kWhite, kBlack}}, 10000, true},
             {{.shape = Disc, .stops = {0, 0.5f, 1}, .colors = colors}, 7832, false},
             {{.shape = Beams, .stops = {0, 0.5f, 1}, .colors = colors, .beams = 4, .beamDegrees = 90}, 5000, false},
         }) {
        Show(R"({"Back": {"Image": {"color": "#FF0000"}, "Rect": {"size": 200}}})");
        const auto sprite = Sprite::Create(std::make_shared<Texture>(64, 64));
        sprite->fade = fade;
        Get<Image>("Back").SetSprite(sprite);
        EXPECT_EQ(Coverage().first, area) << int(fade.shape);
        const QuadBatch& batch = Painted();
        EXPECT_TRUE(std::ranges::all_of(batch.runs(), [](const QuadBatch::Run& run) { return !run.pictures; }));
        EXPECT_EQ(batch.covers().size() == 1 && batch.covers()[0].rect.size == Vec2(100), covers) << int(fade.shape);
        const auto colour = [&](std::size_t i) { return batch.vertices()[i].color.ToColor(); };
        EXPECT_EQ(colour(0), (Color{1, 0, 0, 1})) << "the first colour, tinted";
    }
}

/// A nine-sliced sprite whose middle row and column are of one colour reads its texture only in its four corners, and
/// paints the rest, in the colour that the picture has there, as opaque rectangles that hide what lies under them.
TEST_F(UiDrawing, ANineSlicedSpriteWithPlainSidesIsPaintedFromItsPictureOnlyInItsCorners) {
    for (bool plainSides : {false, true}) {
        Show(R"({"Box": {"Image": {"color": "#FF0000"}, "Rect": {"size": [300, 200]}}})");
        const auto sprite = Sprite::Create(std::make_shared<Texture>(64, 64));
        sprite->border = Vec4(24);
        sprite->plainCentre = kWhite;
        sprite->plainSides = plainSides;
        Get<Image>("Box").SetSprite(sprite);
        // At half size on the screen: corners of 12 pixels about a middle of 126 by 76.
        EXPECT_EQ(Coverage().first, 15000) << plainSides;
        const QuadBatch& batch = Painted();
        float pictured = 0;
        for (const QuadBatch::Run& run : batch.runs()) {
            if (!run.pictures) continue;
            for (std::size_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
                const auto corner = [&](int k) { return batch.vertices()[batch.indices()[i + k]].position; };
                pictured += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
            }
        }
        EXPECT_EQ(std::round(pictured), plainSides ? 4 * 12 * 12 : 15000 - 126 * 76) << plainSides;
        EXPECT_EQ(batch.covers().size(), plainSides ? 3u : 1u) << plainSides;
        EXPECT_EQ(batch.vertices().back().color.ToColor(), (Color{1, 0, 0, 1}));
    }
}

/// A list in a view beside the screen, as on a tab slid away, adds nothing to paint, however much of it the view holds.
TEST_F(UiDrawing, WhatAMaskHoldsOffTheScreenIsNotPainted) {
    for (auto [x, area] : {std::pair(0, 20000.f), {400, 10000}, {1500, 0}}) {
        Show(fmt::format(R"({{"View": {{"Rect": {{"at": [{}, 0], "size": [1000, 1000]}}, "Mask": {{}},
            "children": {{"Row": {{"Rect": {{"size": [200, 200]}}, "Image": {{}}}},
                          "Far": {{"Rect": {{"at": [400, 0], "size": [200, 200]}}, "Image": {{}}}}}}}}}})",
                         x));
        EXPECT_EQ(Coverage().first, area) << x;
        EXPECT_EQ(Painted().indices().empty(), area == 0) << x;
    }
}

/// A dimmer that holds what is behind it is a draw call of its own: plain colour before and after it would otherwise
/// join it, and what changes over it would keep it from standing still with what it holds.
TEST_F(UiDrawing, AGraphicThatHoldsWhatIsBehindItIsARunOfItsOwn) {
    Show(R"({"Behind": {"Rect": {"size": [200, 200]}, "Image": {}},
             "Dimmer": {"Rect": {"size": [1000, 1000]}, "Image": {"color": "#00000080"}},
             "Over": {"Rect": {"size": [100, 100]}, "Image": {"color": "#FF000080"}}})");
    Get<Image>("Dimmer").SetHoldsWhatIsBehind(true);
    const QuadBatch& batch = Painted();
    ASSERT_EQ(batch.runs().size(), 3u);
    EXPECT_EQ(batch.runsHeld(), 1u);
    EXPECT_EQ(batch.runs()[1].indexCount, 6u) << "the dimmer's two triangles alone";
    EXPECT_EQ(batch.runs()[2].indexCount, 6u);
}

/// A glyph's box holds its field, which reaches well past its ink; its quad keeps to where its edge, moved out by its
/// outline, can show, and no less.
TEST_F(UiDrawing, AGlyphIsPaintedOnlyWhereItsEdgeCanShow) {
    constexpr float kSize = 100, kOutline = 8, kPixel = 0.5f;
    Show(fmt::format(R"({{"Label": {{"Text": {{"text": "o", "size": {}, "outline": {}, "shadow": [0, 0]}}, )"
                     R"("Rect": {{"size": 400}}}}}})",
                     kSize, kOutline));
    const FontMetrics& metrics = Font::Default()->metrics();
    const Vec2 box = metrics.Find(U'o')->box.size * kSize, ink = box - 2 * metrics.spread * kSize;
    const QuadBatch& batch = Painted();
    ASSERT_EQ(batch.vertices().size(), 8u) << "the outline, then the letter";
    for (auto [first, reach] : {std::pair(0, kOutline), {4, 0.f}}) {
        const Vec2 quad = Vec2(batch.vertices()[first + 2].position - batch.vertices()[first].position) / kPixel;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(quad, ink + 2 * (reach + 1)))) << first;
        EXPECT_TRUE(glm::all(glm::lessThan(quad, box))) << first;
    }
}

TEST_F(UiDrawing, AHeldButtonSinksWithoutMovingItsTransform) {
    Show(R"({"Play": {"Button": {"face": "Face", "sink": 12}, "Rect": {}, "children": {"Face": {"Image": {}}}}})");
    Press(kMiddle);
    EXPECT_EQ(Coverage().second, Vec2(0, -6));
    EXPECT_EQ(Named("Face").transform().localPosition(), Vec3(0));
    Release(kMiddle);
    EXPECT_EQ(Coverage().second, Vec2(0, 0));
}

TEST_F(UiDrawing, TextWrapsAtSpacesThenShrinksThenSplitsWords) {
    struct Case {
        std::string_view text;
        Vec2 box;
        int lines;
        bool shrinks;
    };
    for (auto [text, box, lines, shrinks] : {Case{"Red carpet", {400, 60}, 1, false},
                                             {"Red\n\ncarpet", {400, 400}, 3, false},
                                             {"Red carpet", {180, 120}, 2, false},
                                             {"Red carpet", {180, 45}, 1, true},
                                             {"Paparazzi", {150, 400}, 1, true},
                                             {"Paparazzi", {70, 400}, 2, true}}) {
        const TextLayout layout = Arrange(text, {.size = 48, .minSize = 24}, box);
        EXPECT_EQ(layout.lineCount(), lines) << text << box.x;
        EXPECT_EQ(layout.size() < 48, shrinks) << text << box.x;
        EXPECT_LE(layout.bounds().size.x, box.x + 0.1f) << text << box.x;
        EXPECT_NEAR(layout.bounds().center().x, box.x / 2, 0.1f) << text << box.x;
    }
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1) << "kerning";
}

TEST_F(UiDrawing, AWrappedParagraphDoesNotEndOnAWordAlone) {
    struct Case {
        std::string_view text;
        /// The box is as wide as this text.
        std::string_view widest;
        std::string_view lines;
    };
    for (auto [text, widest, lines] : {
             Case{"Smile for the cameras! No, wait, run!", "Smile for the cameras! No, wait,",
                  "Smile for the cameras! No, / wait, run!"},
             // The first line may keep one word; a line in the middle may not.
             {"Fame level up!", "Fame level", "Fame / level up!"},
             {"Grab every coin on the boulevard", "Grab every coin", "Grab every coin / on the / boulevard"},
             // The word before does not fit beside it.
             {"Meet the paparazzi!", "paparazzi!", "Meet the / paparazzi!"},
             // It does, though the lines come out less even: an amount keeps its unit company.
             {"Buy 7,500 coins!", "7,500 coins!", "Buy / 7,500 coins!"},
             {"No more adverts!", "more adverts!", "No / more adverts!"},
             // Each paragraph keeps to its own lines; one that does not wrap is left as it is.
             {"Smile for the cameras! No, wait, run!\nAction!", "Smile for the cameras! No, wait,",
              "Smile for the cameras! No, / wait, run! / Action!"},
             {"Lights\nAction!", "Action!", "Lights / Action!"},
             // A space that does not break joins two words into one.
             {"Only 5 left to get to next\u00A0star", "Only 5 left to get to next",
              "Only 5 left to get / to next star"},
             // A word split for want of room is not a word to move.
             {"Go Paparazzi", "Paparaz", "Go / Paparaz / zi"},
         }) {
        const TextLayout layout = Arrange(text, {}, {Width(widest) + 1, 2000});
        EXPECT_EQ(Lines(layout), lines) << text;
    }
}

TEST_F(UiDrawing, TextReadsNestedColoursAndSurvivesBrokenInput) {
    const TextLayout layout = Arrange("é<color=#ff000080>b<color=#00FF00>€</color>d</color></color>\xC3<color=x>", {});
    std::u32string letters;
    for (const auto& letter : layout.letters()) letters += char32_t(letter.glyph->code);
    ASSERT_TRUE(letters == U"éb€d?<color=x>");
    const auto red = Color::Parse("#FF000080");
    EXPECT_EQ(layout.letters()[0].color, std::nullopt);
    EXPECT_EQ(layout.letters()[2].color, Color::Hex(0x00FF00));
    EXPECT_EQ(layout.letters()[3].color, red);
    EXPECT_EQ(layout.letters()[4].color, std::nullopt);
}

}  // namespace
}  // namespace glitzway::tests
