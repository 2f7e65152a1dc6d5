/*
 * Places rectangles tallest first, each on the first page that has room, and opens another page
 * when none has. Each page is a Skyline that knows only its columns' heights, so space under a
 * placed rectangle is never used again. Results are stored by the original index, which hides the
 * sorting from the caller.
 */
#include "content/sprites/packer.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace glitzway::content {
namespace {

/// A page that fills from the bottom, remembered as the height reached in each column.
class Skyline {
public:
    explicit Skyline(int side) : _heights(side) {}

    int height() const { return std::ranges::max(_heights); }

    /// Takes the lowest spot that has room.
    std::optional<glm::ivec2> Take(glm::ivec2 size) {
        const int side = int(_heights.size());
        std::optional<glm::ivec2> best;
        for (int x = 0; x + size.x <= side; ++x) {
            // Starting one column further left rests no higher here, so nothing is lost. With
            // heights 2, 2, 0, 0 only columns 0 and 2 are tried.
            if (x > 0 && _heights[x] == _heights[x - 1]) continue;
            const int y = std::ranges::max(std::span(_heights).subspan(x, size.x));
            if (y + size.y <= side && (!best || y < best->y)) best = {x, y};
        }
        if (best) std::fill_n(_heights.begin() + best->x, size.x, best->y + size.y);
        return best;
    }

private:
    std::vector<int> _heights;
};

}  // namespace

Packing Pack(std::span<const glm::ivec2> sizes, int pageSide) {
    std::vector<std::size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater{},
                             [&](std::size_t index) { return std::pair(sizes[index].y, sizes[index].x); });

    Packing packing;
    packing.places.resize(sizes.size());
    std::vector<Skyline> pages;
    for (std::size_t index : tallestFirst) {
        if (std::max(sizes[index].x, sizes[index].y) > pageSide) throw std::length_error("larger than an atlas page");
        // This ends because a rectangle that passed the check above fits on an empty page.
        for (std::size_t page = 0;; ++page) {
            if (page == pages.size()) pages.emplace_back(pageSide);
            if (const auto corner = pages[page].Take(sizes[index])) {
                packing.places[index] = {page, *corner};
                break;
            }
        }
    }
    for (const Skyline& page : pages) packing.pageSizes.emplace_back(pageSide, page.height());
    return packing;
}

}  // namespace glitzway::content
