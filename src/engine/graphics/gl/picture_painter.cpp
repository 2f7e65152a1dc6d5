#include "engine/graphics/gl/picture_painter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <ranges>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/post_effect.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sky.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace glitzway::engine::gl {
namespace {

/// Its colours premultiplied, as every blend here takes them.
void ClearColor(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// How far, in pixels, the eye is from an overlay. Models on it have that much room before and behind.
constexpr float kOverlayDistance = 10000;
/// How many screens' worth of pixels the steady shapes of a kept picture or a layer must paint beyond the pixels that
/// showing the picture costs for it to be kept: taking it costs about that once more.
constexpr float kScreensWorthTaking = 0.5f;
/// Beyond so many rectangles apart, a layer is laid over the screen within the one that holds them all.
constexpr std::size_t kMostLayerRects = 8;
/// How much of a still picture the overlays must hide for it to be copied only around what they hide: each strip
/// about the hole is a draw call of its own.
constexpr float kShareWorthLeavingOut = 0.25f;
/// How much of the screen an opaque rectangle must cover for the overlays' triangles to be looked for under it.
constexpr float kShareWorthHidingUnder = 0.01f;
/// How many pixels of a triangle's bounds a rectangle over it must hide for the triangle to be cut about it.
constexpr float kPixelsWorthCutting = 256;

/// Models on a sheet are lit from over the viewer's shoulder, wherever the camera points.
Lighting StudioFor(const Viewpoint& viewpoint) {
    Lighting studio;
    studio.towardsSun = viewpoint.rotation() * studio.towardsSun;
    return studio;
}

void ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

/// The pixels of a picture that a box can reach, or nothing when some of it lies behind the eye.
std::optional<Rect> PixelsOf(const Bounds& bounds, const Viewpoint& viewpoint, const Rect& picture) {
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        Vec4 clip = viewpoint.worldToClip() * Vec4(bounds.center + side * bounds.extents, 1);
        if (clip.w <= 0) return std::nullopt;
        Vec2 pixel = picture.position + (Vec2(clip) / clip.w * 0.5f + 0.5f) * picture.size;
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    // A pixel more on each side, for the rounding of edges.
    min = glm::floor(min) - 1.f;
    max = glm::ceil(max) + 1.f;
    return Rect{min, max - min};
}

Viewpoint OverlayViewpoint(Vec2 screen) {
    const Vec2 half = screen / 2.f;
    return {{half, -kOverlayDistance}, {}, glm::ortho(-half.x, half.x, -half.y, half.y, 0.f, 2 * kOverlayDistance)};
}

std::shared_ptr<int> KeyOf(const Texture* texture) {
    return texture ? texture->gpuKey().revision() : nullptr;
}

Rect Within(const Rect& rect, const Rect& bounds) {
    Vec2 min = glm::clamp(rect.min(), bounds.min(), bounds.max());
    return {min, glm::clamp(rect.max(), min, bounds.max()) - min};
}

/// The whole pixels that lie wholly within `rect`: whatever paints it paints them, however its edges are rounded.
Rect WholePixelsIn(const Rect& rect) {
    const Vec2 min = glm::ceil(rect.min()), max = glm::max(glm::floor(rect.max()), min);
    return {min, max - min};
}

/// The strips of `whole` that `hole`, which lies within it, leaves: the full width below and above it, and beside it
/// between those.
std::array<Rect, 4> StripsAround(const Rect& whole, const Rect& hole) {
    return {Rect{whole.min(), {whole.size.x, hole.min().y - whole.min().y}},
            Rect{{whole.min().x, hole.max().y}, {whole.size.x, whole.max().y - hole.max().y}},
            Rect{{whole.min().x, hole.min().y}, {hole.min().x - whole.min().x, hole.size.y}},
            Rect{{hole.max().x, hole.min().y}, {whole.max().x - hole.max().x, hole.size.y}}};
}

/// Whether two rectangles share any area.
bool Meet(const Rect& a, const Rect& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

/// Rectangles that cover what `rects` cover and do not overlap, each the union of some of them: a picture laid over
/// each in turn blends with the screen once at every pixel.
std::vector<Rect> ApartRects(std::vector<Rect> rects) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < rects.size() && !joined; ++j) {
                if (!Meet(rects[i], rects[j])) continue;
                const Vec2 min = glm::min(rects[i].min(), rects[j].min());
                rects[i] = {min, glm::max(rects[i].max(), rects[j].max()) - min};
                rects.erase(rects.begin() + std::ptrdiff_t(j));
                joined = true;
            }
        }
    }
    if (rects.size() > kMostLayerRects) {
        Vec2 min = rects[0].min(), max = rects[0].max();
        for (const Rect& rect : rects) {
            min = glm::min(min, rect.min());
            max = glm::max(max, rect.max());
        }
        rects = {Rect{min, max - min}};
    }
    return rects;
}

}  // namespace

void PicturePainter::BeginFrame(std::optional<Vec2> screen) {
    _statistics = {};
    if (screen) {
        std::erase_if(_stills, [](const Still& still) { return !still.shown; });
        for (Still& still : _stills) still.shown = false;
    }
    _textures.Sweep();
    _meshPass.Sweep();

    std::span<Surface* const> surfaces = Surface::shown();
    _sheets.resize(std::max(_sheets.size(), surfaces.size()));
    _sheetsInOrder.clear();
    _onSheets.clear();
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        Sheet& sheet = _sheets[i];
        sheet.placement = surfaces[i]->placement();
        sheet.batch.Clear();
        surfaces[i]->PaintInto(sheet.batch);
        _sheetsInOrder.push_back(&sheet);
        _onSheets.insert(_onSheets.end(), sheet.batch.models().begin(), sheet.batch.models().end());
    }
    std::ranges::sort(_sheetsInOrder, {}, [](const Sheet* sheet) { return std::pair(sheet->placement.order, sheet); });
    std::ranges::sort(_onSheets);
    _cover = {};
    _veil = {};
    _parts.clear();
    _hole = {};
    _betweenBands = {{}, screen.value_or(Vec2(0))};
    if (screen) {
        _screen = *screen;
        _overlayView = OverlayViewpoint(*screen);
        // First, since it moves the shapes' indices.
        HideCovered();
        FindCover(*screen);
        if (!_cover.sheet) FindVeil(*screen);
        if (!_cover.sheet) FindHole();
    }
}

void PicturePainter::HideCovered() {
    // Hiding a triangle costs a look at it, and a small rectangle seldom hides one.
    const float worthAsking = _screen.x * _screen.y * kShareWorthHidingUnder;
    _laterCovers.clear();
    for (std::size_t at = 0; at < _sheetsInOrder.size(); ++at) {
        const Sheet& sheet = *_sheetsInOrder[at];
        if (sheet.placement.camera) continue;
        for (const QuadBatch::Cover& cover : sheet.batch.covers()) {
            const Rect rect = cover.clip ? Within(cover.rect, *cover.clip) : cover.rect;
            if (cover.z != 0 || rect.size.x * rect.size.y < worthAsking) continue;
            // Half a pixel in from its edges, whatever pixel a triangle within it paints it paints too.
            _laterCovers.push_back({{rect.position + 0.5f, glm::max(rect.size - 1.f, 0.f)}, at, cover.firstIndex});
        }
    }
    if (_laterCovers.empty()) return;
    std::ranges::sort(_laterCovers, std::greater{},
                      [](const LaterCover& cover) { return cover.rect.size.x * cover.rect.size.y; });
    for (std::size_t at = 0; at < _sheetsInOrder.size(); ++at) {
        Sheet& sheet = _sheets[std::size_t(_sheetsInOrder[at] - _sheets.data())];
        if (sheet.placement.camera) continue;
        sheet.batch.CutAway([&](std::size_t index, Vec2 min, Vec2 max) -> std::optional<Rect> {
            const Rect bounds{min, max - min};
            for (const LaterCover& cover : _laterCovers) {
                if (cover.sheet < at || (cover.sheet == at && cover.firstIndex <= index)) continue;
                const Rect hidden = Within(bounds, cover.rect);
                if (hidden == bounds) return cover.rect;
                // Cutting makes more triangles and vertices: it pays where it spares many pixels.
                const float area = hidden.size.x * hidden.size.y;
                if (area >= kPixelsWorthCutting && area * 4 >= bounds.size.x * bounds.size.y) return cover.rect;
            }
            return std::nullopt;
        });
    }
}

void PicturePainter::FindHole() {
    _hole = {};
    const Rect whole{{}, _screen};
    Vec2 open{0, _screen.y};
    for (const Sheet* sheet : _sheetsInOrder) {
        if (sheet->placement.camera) continue;
        for (const QuadBatch::Cover& cover : sheet->batch.covers()) {
            // Off the plane of the screen, an upright rectangle may not lie upright on it.
            if (cover.z != 0) continue;
            const Rect hidden = WholePixelsIn(Within(cover.rect, Within(cover.clip.value_or(whole), whole)));
            if (hidden.size.x * hidden.size.y > _hole.size.x * _hole.size.y) _hole = hidden;
            if (hidden.min().x > 0 || hidden.max().x < _screen.x) continue;
            if (hidden.min().y <= 0) open.x = std::max(open.x, hidden.max().y);
            if (hidden.max().y >= _screen.y) open.y = std::min(open.y, hidden.min().y);
        }
    }
    _betweenBands = {{0, open.x}, {_screen.x, std::max(open.y - open.x, 0.f)}};
}

void PicturePainter::FindCover(Vec2 screen) {
    const Rect whole{{}, screen};
    auto coversScreen = [&](const QuadBatch::Cover& cover) {
        return cover.rect.Contains(whole.min()) && cover.rect.Contains(whole.max()) &&
               (!cover.clip || (cover.clip->Contains(whole.min()) && cover.clip->Contains(whole.max())));
    };
    for (auto sheet = _sheetsInOrder.rbegin(); sheet != _sheetsInOrder.rend(); ++sheet) {
        if ((*sheet)->placement.camera) continue;
        std::span<const QuadBatch::Cover> covers = (*sheet)->batch.covers();
        auto last = std::find_if(covers.rbegin(), covers.rend(), coversScreen);
        if (last != covers.rend()) {
            _cover = {*sheet, last->firstIndex};
            return;
        }
    }
}

void PicturePainter::FindVeil(Vec2 screen) {
    for (const Sheet* sheet : _sheetsInOrder) {
        if (sheet->placement.camera) continue;
        if (sheet->batch.indices().empty() && sheet->batch.models().empty()) continue;
        const std::optional<QuadBatch::Veil>& veil = sheet->batch.veil();
        if (veil && veil->rect.Contains({}) && veil->rect.Contains(screen)) _veil = {sheet, *veil};
        return;
    }
}

void PicturePainter::PaintCamera(const Camera& camera, const RenderTarget& target, bool overlaysOver) {
    BeginPicture(target, camera.pixelRect());
    if (overlaysOver) {
        _open = Within(_betweenBands, _pixels);
        Clip({});
    }
    if (camera.clear == Camera::Clear::Color) ClearColor(camera.background);
    if (camera.clear != Camera::Clear::Nothing) ClearDepth();

    Viewpoint viewpoint = camera.viewpoint();
    PaintWorld(camera, viewpoint);
    PaintSheets(&camera, true, viewpoint, camera.presentLighting());
    PaintSheets(&camera, false, viewpoint.Unbent(), Lighting());

    for (const Ref<PostEffect>& effect : camera.gameObject().GetComponents<PostEffect>()) {
        if (effect->enabled() && effect->material) _effectPass.Apply(*effect->material, target, _pixels);
    }
}

void PicturePainter::PaintStill(const Camera& camera, const RenderTarget& target, bool overlaysNext,
                                bool overlaysOver) {
    const Vec2 size = target.size();
    auto still = std::ranges::find(_stills, camera.lifetime(), &Still::camera);
    if (still == _stills.end()) still = _stills.insert(_stills.end(), {camera.lifetime(), nullptr});
    still->shown = true;
    // On the move, it is painted as any other camera is, and takes its picture once it stands.
    const Standpoint standpoint = Standpoint::Of(camera);
    if (standpoint != still->standpoint) {
        still->standpoint = standpoint;
        still->taken = false;
        PaintCamera(camera, target, overlaysOver);
        return;
    }
    _veil.taken = overlaysNext && _veil.sheet;
    const std::optional<Pixel> veil = _veil.taken ? std::optional(_veil.veil.color) : std::nullopt;
    const bool sized = still->picture && still->picture->size() == size;
    if (!sized || !still->taken || still->veil != veil) {
        if (!sized) still->picture = PictureOf(size);
        const RenderTarget& picture = TargetOf(*still->picture);
        // A camera that clears nothing paints over what the frame cleared, which the picture must have too.
        if (camera.clear == Camera::Clear::Nothing) {
            picture.Bind();
            glDisable(GL_SCISSOR_TEST);
            glClearColor(0, 0, 0, 1);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        PaintCamera(camera, picture);
        if (veil) PaintVeil(picture);
        still->veil = veil;
        still->taken = true;
    }

    // The picture in the camera's part of the screen, copied as it is: fewer instructions a pixel than a quad's.
    BeginPicture(target, camera.pixelRect());
    const Rect hole = Within(_hole, _pixels);
    if (!overlaysOver || hole.size.x * hole.size.y < kShareWorthLeavingOut * _pixels.size.x * _pixels.size.y) {
        CopyStill(*still->picture, target);
        return;
    }
    // What an opaque overlay paints over need not be copied first.
    for (const Rect& strip : StripsAround(_pixels, hole)) {
        if (strip.size.x <= 0 || strip.size.y <= 0) continue;
        Clip(strip);
        CopyStill(*still->picture, target);
    }
    Clip({});
}

void PicturePainter::CopyStill(const Texture& picture, const RenderTarget& target) {
    _effectPass.Copy(picture, target, _pixels);
    ++_statistics.triangles;
    ++_statistics.drawCalls;
}

PicturePainter::Standpoint PicturePainter::Standpoint::Of(const Camera& camera) {
    const Viewpoint viewpoint = camera.viewpoint();
    return {viewpoint.worldToClip(), {viewpoint.bend().size, viewpoint.bend().start}};
}

void PicturePainter::PaintVeil(const RenderTarget& target) {
    BeginPicture(target, {{}, target.size()});
    _sheetPass.Prepare(_veil.sheet->batch, OverlayViewpoint(target.size()), Lighting());
    _sheetPass.Draw({.firstIndex = 0, .indexCount = _veil.veil.endIndex}, false);
}

void PicturePainter::PaintOverlays(const RenderTarget& screen, Part part) {
    BeginPicture(screen, {{}, screen.size()});
    _painting = part;
    PaintSheets(nullptr, false, OverlayViewpoint(screen.size()), Lighting());
    _painting = Part::Before;
}

void PicturePainter::Prints::Clear() {
    shapes.clear();
    vertices.clear();
    held = 0;
}

void PicturePainter::PrintOverlays(Prints& prints) {
    const Rect whole{{}, _screen};
    bool hidden = _cover.sheet != nullptr;
    for (const Sheet* sheet : _sheetsInOrder) {
        if (sheet->placement.camera) continue;
        if (hidden && sheet != _cover.sheet) continue;
        const std::size_t shownFrom = hidden ? _cover.firstIndex : 0;
        hidden = false;
        const QuadBatch& batch = sheet->batch;
        const std::span<const QuadBatch::Run> runs = batch.runs();
        const std::span<const QuadBatch::Cover> covers = batch.covers();
        auto cover = covers.begin();
        for (std::size_t index = 0; index < runs.size(); ++index) {
            const QuadBatch::Run& run = runs[index];
            if (run.firstIndex + run.indexCount <= shownFrom) continue;
            if (index == batch.runsHeld()) prints.held = prints.shapes.size();
            ShapePrint& shape = prints.shapes.emplace_back();
            // Covers and runs both come in painting order.
            for (; cover != covers.end() && cover->firstIndex < run.firstIndex + run.indexCount; ++cover) {
                if (cover->firstIndex < run.firstIndex || cover->z != 0) continue;
                const Rect hidden = WholePixelsIn(Within(cover->rect, Within(cover->clip.value_or(whole), whole)));
                if (hidden.size.x * hidden.size.y > shape.hides.size.x * shape.hides.size.y) shape.hides = hidden;
            }
            shape.sheet = sheet;
            shape.order = sheet->placement.order;
            shape.clip = run.clip;
            shape.opaque = run.opaque;
            shape.picturesKey = KeyOf(run.pictures);
            shape.picturesRevision = shape.picturesKey ? *shape.picturesKey : 0;
            shape.glyphsKey = KeyOf(run.glyphs);
            shape.glyphsRevision = shape.glyphsKey ? *shape.glyphsKey : 0;
            shape.firstVertex = prints.vertices.size();
            Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
            for (std::size_t i = std::max(run.firstIndex, shownFrom); i < run.firstIndex + run.indexCount; ++i) {
                const QuadBatch::Vertex& vertex = batch.vertices()[batch.indices()[i]];
                prints.vertices.push_back(vertex);
                min = glm::min(min, Vec2(vertex.position));
                max = glm::max(max, Vec2(vertex.position));
            }
            shape.vertexCount = prints.vertices.size() - shape.firstVertex;
            if (shape.vertexCount > 0) {
                const Rect painted = Within({min, max - min}, run.clip ? Within(*run.clip, whole) : whole);
                shape.screens = painted.size.x * painted.size.y / (_screen.x * _screen.y);
                const Vec2 from = glm::floor(painted.min()), to = glm::ceil(painted.max());
                shape.pixels = {from, to - from};
            }
            shape.models = run.modelCount > 0 && !Idle(batch.models().subspan(run.firstModel, run.modelCount));
            shape.moving = shape.models || dynamic_cast<const RenderTexture*>(run.pictures) != nullptr;
        }
    }
}

/// A model that paints nothing, as a particle system between its bursts, leaves its shape as steady as it is.
bool PicturePainter::Idle(std::span<Renderer* const> models) {
    if (!_overlayView) return false;
    _idleCheck.Begin(*_overlayView);
    for (const Renderer* model : models) {
        if (model->hasQuads()) return false;
        model->AddMeshes(_idleCheck);
    }
    _idleCheck.Sort();
    return _idleCheck.solid().empty() && _idleCheck.seeThrough().empty();
}

bool PicturePainter::Same(const Prints& a, std::size_t aShape, const Prints& b, std::size_t bShape) const {
    const ShapePrint& one = a.shapes[aShape];
    const ShapePrint& other = b.shapes[bShape];
    if (one.moving || other.moving || one.vertexCount != other.vertexCount) return false;
    if (std::tie(one.sheet, one.order, one.clip, one.opaque, one.picturesKey, one.picturesRevision, one.glyphsKey,
                 one.glyphsRevision) != std::tie(other.sheet, other.order, other.clip, other.opaque, other.picturesKey,
                                                 other.picturesRevision, other.glyphsKey, other.glyphsRevision)) {
        return false;
    }
    return std::memcmp(&a.vertices[one.firstVertex], &b.vertices[other.firstVertex],
                       one.vertexCount * sizeof(QuadBatch::Vertex)) == 0;
}

bool PicturePainter::Steady(const Prints& before, const Prints& now, std::size_t shape) const {
    return (shape < now.held && before.held == now.held) || Same(before, shape, now, shape);
}

bool PicturePainter::SameFromEnd(const Prints& before, const Prints& now, std::size_t fromEnd) const {
    return fromEnd < before.shapes.size() && fromEnd < now.shapes.size() &&
           Same(before, before.shapes.size() - 1 - fromEnd, now, now.shapes.size() - 1 - fromEnd);
}

PicturePainter::Keeping PicturePainter::PlanKept(const Camera* still, bool allowed, bool worldKeepsMoving) {
    _now.Clear();
    if (!allowed) {
        _kept = {};
        _layer = {};
        _lastGround = std::nullopt;
        _last.Clear();
        _unchanged = {};
        for (std::vector<bool>& same : _sameFromEnd) same.clear();
        return {};
    }
    PrintOverlays(_now);
    std::optional<Ground> ground;
    if (_cover.sheet) {
        ground = Ground{.cover = _cover.sheet, .coverIndex = _cover.firstIndex};
    } else if (still) {
        ground = Ground{.stillCamera = still->lifetime().id(), .standpoint = Standpoint::Of(*still)};
    }
    Keeping keeping = PlanPrefix(ground, still);
    _parts.assign(_now.shapes.size(), Part::Before);
    if (keeping.use != Keeping::Use::None) std::fill_n(_parts.begin(), keeping.shapes, Part::Kept);
    PlanLayer(keeping, worldKeepsMoving);
    std::swap(_now, _last);
    return keeping;
}

PicturePainter::Keeping PicturePainter::PlanPrefix(const std::optional<Ground>& ground, const Camera* still) {
    if (!ground) {
        _kept = {};
        _lastGround = std::nullopt;
        _unchanged = {};
        return {};
    }
    std::size_t unchanged = 0;
    if (_lastGround == ground) {
        const std::size_t both = std::min(_now.shapes.size(), _last.shapes.size());
        while (unchanged < both && Steady(_last, _now, unchanged)) ++unchanged;
    }
    // Settled: unchanged in each of the last frames, so that what changes every few frames is never kept.
    const std::size_t settled = std::min({unchanged, _unchanged[0], _unchanged[1]});
    _unchanged = {_unchanged[1], unchanged};
    _lastGround = ground;

    const std::size_t held = _kept.prints.shapes.size();
    bool holds = _kept.ground == ground && held > 0 && held <= _now.shapes.size() && _kept.picture &&
                 _kept.picture->size() == _screen;
    for (std::size_t shape = 0; holds && shape < held; ++shape) holds = Steady(_kept.prints, _now, shape);
    float screens = 0;
    for (std::size_t shape = held; shape < settled; ++shape) screens += _now.shapes[shape].screens;
    if (!holds) {
        for (std::size_t shape = 0; shape < std::min(held, settled); ++shape) screens += _now.shapes[shape].screens;
    }

    // Neither the kept picture nor a still one is copied where the largest opaque rectangle painted over it hides it.
    const std::size_t kept = settled > (holds ? held : 0) ? settled : held;
    _keptHole = {};
    for (std::size_t shape = kept; shape < _now.shapes.size(); ++shape) {
        const Rect& hides = _now.shapes[shape].hides;
        if (hides.size.x * hides.size.y > _keptHole.size.x * _keptHole.size.y) _keptHole = hides;
    }
    if (ShareOf(_keptHole) == 0) _keptHole = {};
    // What showing the picture costs beyond painting its ground: over a cover, a screen of copied pixels; over a
    // still camera, in place of whose copy it is shown, nothing. Once it is shown, only taking it again costs more.
    const float showing = holds ? 0 : (_cover.sheet ? 1 : ShareOf(_hole)) - ShareOf(_keptHole);

    Keeping keeping;
    if (settled > (holds ? held : 0) && screens >= showing + kScreensWorthTaking) {
        if (!_kept.picture || _kept.picture->size() != _screen) _kept.picture = PictureOf(_screen);
        _kept.ground = ground;
        // The prints of the first shapes lead to the first vertices.
        const ShapePrint& last = _now.shapes[settled - 1];
        _kept.prints.shapes.assign(_now.shapes.begin(), _now.shapes.begin() + std::ptrdiff_t(settled));
        _kept.prints.vertices.assign(_now.vertices.begin(),
                                     _now.vertices.begin() + std::ptrdiff_t(last.firstVertex + last.vertexCount));
        _kept.prints.held = _now.held;
        keeping = {.use = Keeping::Use::Take, .shapes = settled};
    } else if (holds) {
        keeping = {.use = Keeping::Use::Show, .shapes = held};
    } else {
        _kept.prints.Clear();
    }

    if (keeping.use == Keeping::Use::Show && still && !_cover.sheet) {
        auto picture = std::ranges::find(_stills, still->lifetime(), &Still::camera);
        if (picture != _stills.end()) picture->shown = true;
    }
    return keeping;
}

void PicturePainter::PlanLayer(Keeping& keeping, bool worldKeepsMoving) {
    const std::size_t count = _now.shapes.size();
    // Never the shapes that the kept picture holds.
    const std::size_t first = std::min(count, keeping.use == Keeping::Use::None ? 0 : keeping.shapes);
    // Settled: the same in each of the last frames.
    std::vector<bool>& same = _sameFromEnd.back();
    same.assign(count, false);
    _settledFromEnd.assign(count, false);
    for (std::size_t fromEnd = 0; fromEnd < count; ++fromEnd) {
        same[fromEnd] = SameFromEnd(_last, _now, fromEnd);
        _settledFromEnd[fromEnd] =
            same[fromEnd] &&
            std::ranges::all_of(_sameFromEnd | std::views::take(kFramesLayered - 1),
                                [&](const std::vector<bool>& was) { return fromEnd < was.size() && was[fromEnd]; });
    }
    std::ranges::rotate(_sameFromEnd, _sameFromEnd.begin() + 1);
    const auto settled = [&](std::size_t shape) { return shape < count && _settledFromEnd[count - 1 - shape]; };

    // The layer held, its shapes where they were, counted from the end, and as they were.
    const std::size_t held = _layer.fromEnd.size();
    bool holds = held > 0 && _layer.picture && _layer.picture->size() == _screen;
    _marks.assign(count, false);
    for (std::size_t shape = 0; holds && shape < held; ++shape) {
        const std::size_t fromEnd = _layer.fromEnd[shape];
        holds = fromEnd < count - first && Same(_layer.prints, shape, _now, count - 1 - fromEnd);
        if (holds) _marks[count - 1 - fromEnd] = true;
    }
    // The layer that the shapes settled now would make, shown instead once it spares more than taking it costs. What
    // changes early, under all that follows, would keep everything after it out of the layer: the layer may begin
    // after any shape that changes, everything before it painted before it.
    std::optional<float> fresh;
    std::size_t start = first;
    // What the settled shapes from `from` on paint: the most that a layer which begins there can spare.
    float within = 0;
    for (std::size_t shape = first; shape < count; ++shape) within += settled(shape) ? _now.shapes[shape].screens : 0;
    for (std::size_t from = first; from < count; ++from) {
        if ((from == first || !settled(from - 1)) && !(fresh && within <= *fresh)) {
            const std::optional<float> spared = Partition(from, settled, false, _tried, _triedRects);
            if (spared && (!fresh || *spared > *fresh)) {
                fresh = spared;
                start = from;
            }
        }
        if (settled(from)) within -= _now.shapes[from].screens;
    }
    if (holds && !(fresh && *fresh >= _layer.spared + kScreensWorthTaking)) {
        if (Partition(
                first, [&](std::size_t shape) { return bool(_marks[shape]); }, true, _parts, _triedRects)) {
            keeping.layer = Keeping::Use::Show;
            return;
        }
        std::fill(_parts.begin() + std::ptrdiff_t(first), _parts.end(), Part::Before);
    }
    _layer.prints.Clear();
    _layer.rects.clear();
    _layer.fromEnd.clear();
    // A picture that no frame shows is let go: most frames of a run have none.
    if (!fresh || *fresh < kScreensWorthTaking || (worldKeepsMoving && !_layer.picture)) {
        _layer.picture.reset();
        return;
    }

    if (!_layer.picture || _layer.picture->size() != _screen) _layer.picture = PictureOf(_screen, false);
    Partition(start, settled, false, _parts, _layer.rects);
    for (std::size_t shape = first; shape < count; ++shape) {
        if (_parts[shape] != Part::Layer) continue;
        ShapePrint print = _now.shapes[shape];
        const auto vertices = std::span(_now.vertices).subspan(print.firstVertex, print.vertexCount);
        print.firstVertex = _layer.prints.vertices.size();
        _layer.prints.vertices.insert(_layer.prints.vertices.end(), vertices.begin(), vertices.end());
        _layer.prints.shapes.push_back(std::move(print));
        _layer.fromEnd.push_back(count - 1 - shape);
    }
    _layer.spared = *fresh;
    keeping.layer = Keeping::Use::Take;
}

std::optional<float> PicturePainter::Partition(std::size_t first, const std::function<bool(std::size_t)>& wanted,
                                               bool needed, std::vector<Part>& parts, std::vector<Rect>& rects) {
    const std::size_t count = _now.shapes.size();
    if (parts.size() != count) parts.assign(count, Part::Before);
    const Rect whole{{}, _screen};
    // Whether a shape paints where an earlier one of that part does.
    const auto over = [&](std::size_t shape, Part part) {
        const Rect& region = _now.shapes[shape].models ? whole : _now.shapes[shape].pixels;
        for (std::size_t other = first; other < shape; ++other) {
            if (parts[other] == part && Reaches(other, region)) return true;
        }
        return false;
    };
    float screens = 0;
    rects.clear();
    for (std::size_t shape = first; shape < count; ++shape) {
        const ShapePrint& print = _now.shapes[shape];
        // Laid over the screen before what is painted after it, it must lie under none of that.
        if (wanted(shape) && !over(shape, Part::After)) {
            parts[shape] = Part::Layer;
            screens += print.screens;
            if (print.vertexCount > 0) rects.push_back(print.pixels);
            continue;
        }
        if (needed && wanted(shape)) return std::nullopt;
        // Painted before the layer, it must lie over nothing in it or after it.
        parts[shape] = over(shape, Part::Layer) || over(shape, Part::After) ? Part::After : Part::Before;
    }
    rects = ApartRects(std::move(rects));
    float laid = 0;
    for (const Rect& rect : rects) laid += rect.size.x * rect.size.y / (_screen.x * _screen.y);
    return screens - laid;
}

bool PicturePainter::Reaches(std::size_t shape, const Rect& rect) const {
    const ShapePrint& print = _now.shapes[shape];
    if (print.models) return true;
    if (!Meet(print.pixels, rect)) return false;
    // Its vertices come three to a triangle.
    const std::span<const QuadBatch::Vertex> vertices =
        std::span(_now.vertices).subspan(print.firstVertex, print.vertexCount);
    for (std::size_t at = 0; at + 2 < vertices.size(); at += 3) {
        const Vec2 a(vertices[at].position), b(vertices[at + 1].position), c(vertices[at + 2].position);
        const Vec2 min = glm::floor(glm::min(a, glm::min(b, c))), max = glm::ceil(glm::max(a, glm::max(b, c)));
        if (Meet(Within({min, max - min}, print.pixels), rect)) return true;
    }
    return false;
}

std::shared_ptr<RenderTexture> PicturePainter::PictureOf(Vec2 size, bool depth) {
    // Painted wherever it is shown before it is first shown: memory is spent only where it is painted.
    auto picture = std::make_shared<RenderTexture>(int(size.x), int(size.y), RenderTexture::Options{false, depth});
    // Shown texel on pixel, the nearest texel is the filtered one, and far cheaper to read.
    glBindTexture(GL_TEXTURE_2D, TargetOf(*picture).texture());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return picture;
}

const RenderTarget& PicturePainter::KeptTarget() {
    return TargetOf(*_kept.picture);
}

void PicturePainter::ShowKept(const RenderTarget& screen) {
    BeginPicture(screen, {{}, screen.size()});
    if (_keptHole.size.x <= 0) {
        CopyStill(*_kept.picture, screen);
        return;
    }
    // What a later opaque overlay hides of the picture need not be copied first.
    for (const Rect& strip : StripsAround(_pixels, Within(_keptHole, _pixels))) {
        if (strip.size.x <= 0 || strip.size.y <= 0) continue;
        Clip(strip);
        CopyStill(*_kept.picture, screen);
    }
    Clip({});
}

float PicturePainter::ShareOf(const Rect& hole) const {
    const float share = hole.size.x * hole.size.y / (_screen.x * _screen.y);
    return share >= kShareWorthLeavingOut ? share : 0;
}

void PicturePainter::TakeLayer() {
    const RenderTarget& layer = TargetOf(*_layer.picture);
    BeginPicture(layer, {{}, layer.size()});
    // Nothing under the shapes: the layer keeps how much of each pixel they cover.
    glClearColor(0, 0, 0, 0);
    for (const Rect& rect : _layer.rects) {
        Clip(rect);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    PaintOverlays(layer, Part::Layer);
}

void PicturePainter::ShowLayer(const RenderTarget& screen) {
    BeginPicture(screen, {{}, screen.size()});
    for (const Rect& rect : _layer.rects) {
        Clip(rect);
        _effectPass.Copy(*_layer.picture, screen, _pixels, true);
        ++_statistics.triangles;
        ++_statistics.drawCalls;
    }
    Clip({});
}

void PicturePainter::BeginPicture(const RenderTarget& target, const Rect& pixels) {
    _pixels = pixels;
    _open = pixels;
    _origin = target.origin();
    _wholeFramebuffer = _origin == glm::ivec2(0) && pixels == Rect{{}, target.size()};
    target.Bind();
    glViewport(_origin.x + int(pixels.position.x), _origin.y + int(pixels.position.y), int(pixels.size.x),
               int(pixels.size.y));
    glEnable(GL_SCISSOR_TEST);
    Clip({});
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

void PicturePainter::Clip(const std::optional<Rect>& pixels) const {
    Rect wanted = pixels.value_or(_open);
    glm::ivec2 min = glm::round(glm::clamp(wanted.min(), _open.min(), _open.max()));
    glm::ivec2 max = glm::round(glm::clamp(wanted.max(), Vec2(min), _open.max()));
    glScissor(_origin.x + min.x, _origin.y + min.y, max.x - min.x, max.y - min.y);
}

void PicturePainter::PaintWorld(const Camera& camera, const Viewpoint& viewpoint) {
    _renderers.clear();
    for (const Ref<Renderer>& renderer : Renderer::all()) {
        if (renderer->isRunning() && camera.cullingMask.Has(renderer->gameObject().layer()) &&
            !std::ranges::binary_search(_onSheets, renderer.get())) {
            _renderers.push_back(renderer.get());
        }
    }
    if (camera.clear == Camera::Clear::Sky) PaintSkyOf(camera);
    PaintSolid(viewpoint, camera.presentLighting());
    PaintSeeThrough(viewpoint, camera.presentLighting());
}

/// The sky comes first, with no depth test, and what is solid paints over it. On a software rasterizer that is cheaper
/// than testing the depth of every pixel for it after the world, and its opaque gradient, which blends with nothing,
/// leaves no colour under it to clear. Under the horizon, most of which the world hides, the sky is one colour, and a
/// clear of the whole framebuffer fills it for much less than its triangles; of part of one, a driver may paint a quad.
void PicturePainter::PaintSkyOf(const Camera& camera) {
    const Lighting& lighting = camera.presentLighting();
    const bool cleared = _wholeFramebuffer && _open == _pixels;
    if (cleared) ClearColor(SkyUnderHorizon(lighting));
    _quads.Clear();
    PaintSky(lighting, _quads, !cleared);
    Mat4 projection = glm::perspective(glm::radians(camera.fieldOfView), camera.aspect(), 0.01f, 2.f);
    _quadPass.Prepare(_quads, Viewpoint({}, camera.transform().rotation(), projection), Lighting());
    for (const QuadBatch::Run& run : _quads.runs()) _quadPass.Draw(run, false);
}

void PicturePainter::PaintSolid(const Viewpoint& viewpoint, const Lighting& lighting,
                                std::optional<std::optional<Rect>> clearUnder) {
    _meshes.Begin(viewpoint);
    _flat.clear();
    for (const Renderer* renderer : _renderers) {
        renderer->AddMeshes(_meshes);
        if (renderer->hasQuads())
            _flat.push_back({renderer->sortingOrder, viewpoint.DepthOf(renderer->transform().position()), renderer});
    }
    _meshes.Sort();
    if (clearUnder) ClearDepthUnder(viewpoint, *clearUnder);
    _meshPass.Prepare(_meshes, viewpoint, lighting);
    _meshPass.DrawSolid(_meshes);
}

/// On a software rasterizer, clearing the depth of a whole picture costs about as much as painting its colour, so
/// models over a sheet clear only the box that their meshes can reach. Flat shapes have no box, and clear all of
/// `clip`.
void PicturePainter::ClearDepthUnder(const Viewpoint& viewpoint, const std::optional<Rect>& clip) {
    std::optional<Rect> under = clip;
    if (_flat.empty()) {
        if (!_meshes.bounds()) return;
        std::optional<Rect> reach = PixelsOf(*_meshes.bounds(), viewpoint, _pixels);
        if (reach) under = Within(*reach, clip.value_or(_pixels));
    }
    Clip(under);
    ClearDepth();
    Clip(clip);
}

void PicturePainter::PaintSeeThrough(const Viewpoint& viewpoint, const Lighting& lighting) {
    std::ranges::sort(_flat, {}, [](const FlatRenderer& flat) {
        return std::tuple(flat.order, -flat.depth, flat.renderer->lifetime().id());
    });
    auto firstAbove = std::ranges::lower_bound(_flat, 0, {}, &FlatRenderer::order);
    PaintFlat({_flat.begin(), firstAbove}, viewpoint, lighting);
    _meshPass.DrawSeeThrough(_meshes);
    PaintFlat({firstAbove, _flat.end()}, viewpoint, lighting);
}

void PicturePainter::PaintFlat(std::span<const FlatRenderer> renderers, const Viewpoint& viewpoint,
                               const Lighting& lighting) {
    _quads.Clear();
    for (const FlatRenderer& flat : renderers) flat.renderer->AddQuads(_quads, viewpoint);
    _quadPass.Prepare(_quads, viewpoint, lighting);
    for (const QuadBatch::Run& run : _quads.runs()) _quadPass.Draw(run, true);
}

void PicturePainter::PaintSheets(const Camera* camera, bool inWorld, const Viewpoint& viewpoint,
                                 const Lighting& lighting) {
    // Overlays under the cover are hidden, and so is what the cover's own sheet paints before it.
    bool hidden = !camera && _cover.sheet;
    // The overlays' shapes count as `PrintOverlays` counts them, whatever a still picture took in.
    std::size_t shape = 0;
    for (const Sheet* sheet : _sheetsInOrder) {
        if (sheet->placement.camera != camera || (camera && sheet->placement.inWorld) != inWorld) continue;
        if (hidden && sheet != _cover.sheet) continue;
        const std::size_t coverFrom = hidden ? _cover.firstIndex : 0;
        std::size_t shownFrom = coverFrom;
        if (!camera && _veil.taken && sheet == _veil.sheet) shownFrom = _veil.veil.endIndex;
        hidden = false;
        bool prepared = false;
        for (QuadBatch::Run run : sheet->batch.runs()) {
            if (run.firstIndex + run.indexCount <= coverFrom) continue;
            if (!camera && PartOf(shape++) != _painting) continue;
            if (run.firstIndex + run.indexCount <= shownFrom) continue;
            if (!prepared) _sheetPass.Prepare(sheet->batch, viewpoint, lighting);
            prepared = true;
            if (run.firstIndex < shownFrom) {
                run.indexCount -= shownFrom - run.firstIndex;
                run.firstIndex = shownFrom;
            }
            Clip(run.clip);
            _sheetPass.Draw(run, inWorld);
            if (run.modelCount == 0) continue;

            auto models = sheet->batch.models().subspan(run.firstModel, run.modelCount);
            _renderers.assign(models.begin(), models.end());
            Lighting onModels = inWorld ? lighting : StudioFor(viewpoint);
            PaintSolid(viewpoint, onModels, inWorld ? std::nullopt : std::optional(run.clip));
            PaintSeeThrough(viewpoint, onModels);
        }
    }
    Clip({});
}

}  // namespace glitzway::engine::gl
