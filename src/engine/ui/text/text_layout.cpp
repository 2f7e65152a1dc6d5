/*
 * Lays out text in three passes: Read turns characters into items, BreakLines groups these into
 * lines, and Place sets the letters. Items and lines are measured in fractions of the text size,
 * so the search for a fitting size repeats only the line breaking and never reads the text again.
 * Each trial overwrites `_size` and `_lines`, so the last one must be at the size that Place is to
 * use. Bounds and letters are in the units of the box.
 */
#include "engine/ui/text/text_layout.h"

#include <cmath>
#include <limits>

#include "engine/base/text.h"
#include "engine/ui/text/font.h"

namespace glitzway::engine {
namespace {

constexpr std::string_view kOpenColor = "<color=";
constexpr std::string_view kCloseColor = "</color>";
// Drawn with the glyph of a space, but its own code is kept, so lines do not break at it.
constexpr char32_t kNoBreakSpace = 0xA0;
/// Room above the capitals and below the baseline, in sizes.
constexpr float kLineMargin = 0.17f;
// Each step halves the range: between 24 and 48, eight steps leave 24 / 256, or about 0.09.
constexpr int kShrinkSteps = 8;
/// Keeps a box that was measured from its text from breaking it by a rounding error.
constexpr float kSlack = 0.01f;

/// Removes an opening colour tag from the front, if one stands there.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
    if (!text.starts_with(kOpenColor)) return {};
    const std::size_t end = text.find('>');
    if (end == text.npos) return {};
    const auto color = Color::Parse(text.substr(kOpenColor.size(), end - kOpenColor.size()));
    // A tag whose colour does not parse stays in the text and is shown as plain characters.
    if (color) text.remove_prefix(end + 1);
    return color;
}

bool TakeClosingTag(std::string_view& text) {
    if (!text.starts_with(kCloseColor)) return false;
    text.remove_prefix(kCloseColor.size());
    return true;
}

char32_t Capital(char32_t code) {
    // Both ranges lie 32 above their capitals, as à (0xE0) does above À (0xC0). The division sign
    // sits among the letters but has no capital.
    const bool isSmall = (code >= U'a' && code <= U'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
    return isSmall ? code - (U'a' - U'A') : code;
}

}  // namespace

void TextLayout::Arrange(std::string_view text, const FontMetrics& font, const TextFormat& format, Vec2 box) {
    Read(text, font, format);
    const Vec2 room = box + kSlack;
    const auto fitsAt = [&](float size) {
        _size = size;
        // The width is passed in sizes: room for 480 at size 48 is 10.
        const bool wholeWords = BreakLines(format.wrap ? room.x / size : std::numeric_limits<float>::infinity());
        const Vec2 extent = Extent(font, format);
        return wholeWords && extent.x <= room.x && extent.y <= room.y;
    };
    if (!fitsAt(format.size) && format.minSize < format.size) {
        // `smaller` is the largest size known to fit, or the minimum, which is not tested
        // beforehand.
        float smaller = format.minSize, larger = format.size;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (smaller + larger) / 2;
            (fitsAt(middle) ? smaller : larger) = middle;
        }
        // The last trial may have been a size too large, so the lines are broken once more at the
        // chosen one. If even the minimum does not fit, the text overflows at that size.
        fitsAt(smaller);
    }
    Place(font, format, box);
}

void TextLayout::Read(std::string_view text, const FontMetrics& font, const TextFormat& format) {
    _items.clear();
    _openColors.clear();
    // As a fraction, the spacing shrinks along with the text.
    const float spacing = format.size > 0 ? format.spacing / format.size : 0;
    while (!text.empty()) {
        if (const auto color = TakeOpeningTag(text)) {
            _openColors.push_back(*color);
            continue;
        }
        if (TakeClosingTag(text)) {
            // A closing tag with nothing open is still removed from the text.
            if (!_openColors.empty()) _openColors.pop_back();
            continue;
        }

        Item item{.code = TakeCharacter(text)};
        if (item.code == U'\r') continue;
        if (item.code == U'\t') item.code = U' ';
        if (format.upperCase) item.code = Capital(item.code);
        if (item.code != U'\n') {
            item.glyph = font.Find(item.code == kNoBreakSpace ? U' ' : item.code);
            if (!item.glyph) item.glyph = font.Find(U'?');
            if (!item.glyph) continue;
            item.advance = item.glyph->advance;
            // A line break has no glyph, so the character after it gets no lead.
            if (!_items.empty() && _items.back().glyph)
                item.lead = spacing + _items.back().glyph->KerningWith(item.code);
            if (!_openColors.empty()) item.color = _openColors.back();
        }
        _items.push_back(item);
    }
}

bool TextLayout::BreakLines(float width) {
    _lines.clear();
    bool wholeWords = true;
    std::size_t begin = 0, wordBegin = 0;
    float pen = 0;
    for (std::size_t i = 0; i < _items.size();) {
        const Item& item = _items[i];
        pen += item.advance + (i > begin ? item.lead : 0);
        if (item.code == U'\n') {
            AddLine(begin, i);
            begin = wordBegin = ++i;
            pen = 0;
        } else if (item.code != U' ' && pen > width && i > begin) {
            // The word began with the line and is still too wide, so it is split before this
            // character. Having passed `i > begin`, every line takes at least one item and the
            // loop ends even at a tiny width.
            if (wordBegin == begin) {
                wholeWords = false;
                wordBegin = i;
            }
            AddLine(begin, wordBegin);
            // Goes back to the start of the word, to measure it again from the new line's
            // beginning.
            begin = i = wordBegin;
            pen = 0;
        } else {
            ++i;
            if (item.code == U' ') wordBegin = i;
        }
    }
    // Runs for empty text too, so there is at least one line, which Extent needs to take a
    // maximum.
    AddLine(begin, _items.size());
    for (std::size_t line = 1; line < _lines.size(); ++line) {
        const std::size_t end = _lines[line].end;
        if (end == _items.size() || _items[end].code == U'\n') KeepLastWordCompany(line, width);
    }
    return wholeWords;
}

void TextLayout::KeepLastWordCompany(std::size_t line, float width) {
    Line &before = _lines[line - 1], &last = _lines[line];
    const bool wrappedAtSpace = _items[last.begin - 1].code == U' ';
    if (!wrappedAtSpace || LastWordBegin(last.begin, last.end) != last.begin) return;
    // For "Buy 7,500 / coins!" the lines hold items 0 to 10 and 10 to 16, ends excluded. `moving`
    // is 4, and the joined line is 4 to 16.
    const std::size_t moving = LastWordBegin(before.begin, before.end);
    if (moving == before.begin) return;
    const bool leavesWordAlone = LastWordBegin(before.begin, moving) == before.begin;
    // "Buy" may stand alone because it opens the paragraph; further down, the move would only
    // shift the lone word up a line.
    if (leavesWordAlone && !StartsParagraph(before.begin)) return;
    const Line joined = Measured(moving, last.end);
    if (joined.width > width) return;
    before = Measured(before.begin, moving);
    last = joined;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    _lines.push_back(Measured(begin, end));
}

TextLayout::Line TextLayout::Measured(std::size_t begin, std::size_t end) const {
    Line line{begin, end};
    float pen = 0;
    for (std::size_t i = begin; i < end; ++i) {
        pen += _items[i].advance + (i > begin ? _items[i].lead : 0);
        // Spaces at the end do not count, so they neither widen the block nor push a line off
        // centre.
        if (_items[i].code != U' ') line.width = pen;
    }
    return line;
}

// Passes over trailing spaces, then over the word: for "a bc " the end goes from 5 to 4, then to
// 2.
std::size_t TextLayout::LastWordBegin(std::size_t begin, std::size_t end) const {
    while (end > begin && _items[end - 1].code == U' ') --end;
    while (end > begin && _items[end - 1].code != U' ') --end;
    return end;
}

bool TextLayout::StartsParagraph(std::size_t i) const {
    return i == 0 || _items[i - 1].code == U'\n';
}

Vec2 TextLayout::Extent(const FontMetrics& font, const TextFormat& format) const {
    const float width = std::ranges::max(_lines, {}, &Line::width).width;
    // Each line after the first adds just the spacing. With capitals of 0.7 and three lines at
    // 1.15, the height is 0.7 + 0.34 + 2.3 = 3.34 sizes.
    return Vec2(width, font.capHeight + 2 * kLineMargin + (lineCount() - 1) * format.lineSpacing) * _size;
}

void TextLayout::Place(const FontMetrics& font, const TextFormat& format, Vec2 box) {
    const Vec2 extent = Extent(font, format);
    // An infinite side becomes the text's own extent, so the offset below is 0 instead of infinite
    // or NaN.
    box = glm::mix(box, extent, glm::isinf(box));
    // Text larger than the box gives a negative offset: 120 wide in 100, centred, starts at -10.
    _bounds = {(box - extent) * format.align, extent};

    _letters.clear();
    float baseline = _bounds.max().y - (kLineMargin + font.capHeight) * _size;
    for (const Line& line : _lines) {
        Vec2 pen{(box.x - line.width * _size) * format.align.x, baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = _items[i];
            if (i > line.begin) pen.x += item.lead * _size;
            // Lines leave out their line breaks, so each item here has a glyph. One with an empty
            // box, such as a space, only moves the pen.
            if (item.glyph->box.size.x > 0) _letters.push_back({item.glyph, pen, item.color});
            pen.x += item.advance * _size;
        }
        // Overwritten line by line, so the last line's pen remains, trailing spaces included.
        _endOfText = pen;
        baseline -= format.lineSpacing * _size;
    }
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (TakeOpeningTag(text) || TakeClosingTag(text)) continue;
        // Copying single bytes is enough, since a tag's "<" cannot occur inside a longer UTF-8
        // sequence.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace glitzway::engine
