#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace glitzway::engine {

struct FontMetrics;
struct Glyph;

struct TextFormat {
    float size = 48;
    /// The text shrinks to fit its box, but no further than this.
    float minSize = 48;
    /// The point of the box that the text keeps to, (0, 0) being its bottom left.
    Vec2 align{0.5f, 0.5f};
    bool wrap = true;
    bool upperCase = false;
    /// From one baseline to the next, in sizes.
    float lineSpacing = 1.15f;
    /// Added between letters, at the full size.
    float spacing = 0;

    bool operator==(const TextFormat&) const = default;
};

/// Breaks UTF-8 text into lines and places its letters in a box. It understands line breaks and nested
/// `<color=#RRGGBB[AA]>` tags, and shows a question mark for a character that the font lacks. A paragraph that wraps
/// does not end on a word alone where the word before it fits beside it, unless that would leave a word alone in the
/// middle of the paragraph: "Buy 7,500 / coins!" becomes "Buy / 7,500 coins!". A block reaches as far above its
/// capitals as below its last baseline, so centred capitals look centred. Reusing a layout allocates nothing.
class TextLayout {
public:
    struct Letter {
        /// Belongs to the font.
        const Glyph* glyph = nullptr;
        /// On the baseline, from the bottom left of the box.
        Vec2 origin;
        /// Set inside a colour tag.
        std::optional<Color> color;
    };

    /// A side of the box may be infinite, to learn what the text would take.
    void Arrange(std::string_view text, const FontMetrics& font, const TextFormat& format, Vec2 box);

    /// Without spaces and line breaks.
    const std::vector<Letter>& letters() const { return _letters; }
    /// After shrinking.
    float size() const { return _size; }
    int lineCount() const { return int(_lines.size()); }
    /// What the text takes up, from the bottom left of the box.
    const Rect& bounds() const { return _bounds; }
    /// Where one more letter would stand.
    Vec2 endOfText() const { return _endOfText; }

private:
    /// A character and its widths, in sizes.
    struct Item {
        char32_t code = 0;
        const Glyph* glyph = nullptr;
        std::optional<Color> color;
        float advance = 0;
        /// Kerning and spacing after the character before it, dropped at the start of a line.
        float lead = 0;
    };
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0;
    };

    void Read(std::string_view text, const FontMetrics& font, const TextFormat& format);
    /// False when it had to split a word.
    bool BreakLines(float width);
    /// Moves the last word of the line before a paragraph's last line down, where that line holds a word alone.
    void KeepLastWordCompany(std::size_t line, float width);
    void AddLine(std::size_t begin, std::size_t end);
    Line Measured(std::size_t begin, std::size_t end) const;
    /// Where the last word before `end` begins, or `begin` when there is only one.
    std::size_t LastWordBegin(std::size_t begin, std::size_t end) const;
    /// At the start of the text, or after a line break.
    bool StartsParagraph(std::size_t i) const;
    Vec2 Extent(const FontMetrics& font, const TextFormat& format) const;
    void Place(const FontMetrics& font, const TextFormat& format, Vec2 box);

    std::vector<Item> _items;
    std::vector<Color> _openColors;
    std::vector<Line> _lines;
    std::vector<Letter> _letters;
    float _size = 0;
    Rect _bounds;
    Vec2 _endOfText;
};

/// The text as it reads, without its colour tags.
std::string StripMarkup(std::string_view text);

}  // namespace glitzway::engine
