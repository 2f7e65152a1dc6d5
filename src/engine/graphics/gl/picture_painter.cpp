#include "engine/graphics/gl/picture_painter.h"

#include <algorithm>
#include <limits>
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

/// How far, in pixels, the eye is from an overlay. Models on it have that much room before and behind.
constexpr float kOverlayDistance = 10000;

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

Rect Within(const Rect& rect, const Rect& bounds) {
    Vec2 min = glm::clamp(rect.min(), bounds.min(), bounds.max());
    return {min, glm::clamp(rect.max(), min, bounds.max()) - min};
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
    if (screen) {
        FindCover(*screen);
        if (!_cover.sheet) FindVeil(*screen);
    }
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

void PicturePainter::PaintCamera(const Camera& camera, const RenderTarget& target) {
    BeginPicture(target, camera.pixelRect());
    if (camera.clear == Camera::Clear::Color) {
        Color color = camera.background;
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (camera.clear != Camera::Clear::Nothing) ClearDepth();

    Viewpoint viewpoint = camera.viewpoint();
    PaintWorld(camera, viewpoint);
    PaintSheets(&camera, true, viewpoint, camera.presentLighting());
    PaintSheets(&camera, false, viewpoint.Unbent(), Lighting());

    for (const Ref<PostEffect>& effect : camera.gameObject().GetComponents<PostEffect>()) {
        if (effect->enabled() && effect->material) _effectPass.Apply(*effect->material, target, _pixels);
    }
}

void PicturePainter::PaintStill(const Camera& camera, const RenderTarget& target, bool overlaysNext) {
    const Vec2 size = target.size();
    auto still = std::ranges::find(_stills, camera.lifetime(), &Still::camera);
    if (still == _stills.end()) still = _stills.insert(_stills.end(), {camera.lifetime(), nullptr});
    _veil.taken = overlaysNext && _veil.sheet;
    const std::optional<Pixel> veil = _veil.taken ? std::optional(_veil.veil.color) : std::nullopt;
    const bool sized = still->picture && still->picture->size() == size;
    if (!sized || still->veil != veil) {
        if (!sized) {
            still->picture = std::make_shared<RenderTexture>(int(size.x), int(size.y));
            // Shown texel on pixel, the nearest texel is the filtered one, and far cheaper to read.
            glBindTexture(GL_TEXTURE_2D, TargetOf(*still->picture).texture());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        const RenderTarget& picture = TargetOf(*still->picture);
        PaintCamera(camera, picture);
        if (veil) PaintVeil(picture);
        still->veil = veil;
    }
    still->shown = true;

    // The picture in the camera's part of the screen, copied as it is: fewer instructions a pixel than a quad's.
    BeginPicture(target, camera.pixelRect());
    _effectPass.Copy(*still->picture, target, _pixels);
    ++_statistics.triangles;
    ++_statistics.drawCalls;
}

void PicturePainter::PaintVeil(const RenderTarget& target) {
    BeginPicture(target, {{}, target.size()});
    const Vec2 half = target.size() / 2.f;
    const Mat4 projection = glm::ortho(-half.x, half.x, -half.y, half.y, 0.f, 2 * kOverlayDistance);
    _sheetPass.Prepare(_veil.sheet->batch, Viewpoint({half, -kOverlayDistance}, {}, projection), Lighting());
    _sheetPass.Draw({.firstIndex = 0, .indexCount = _veil.veil.endIndex}, false);
}

void PicturePainter::PaintOverlays(const RenderTarget& screen) {
    BeginPicture(screen, {{}, screen.size()});
    Vec2 half = screen.size() / 2.f;
    Mat4 projection = glm::ortho(-half.x, half.x, -half.y, half.y, 0.f, 2 * kOverlayDistance);
    PaintSheets(nullptr, false, Viewpoint({half, -kOverlayDistance}, {}, projection), Lighting());
}

void PicturePainter::BeginPicture(const RenderTarget& target, const Rect& pixels) {
    _pixels = pixels;
    _origin = target.origin();
    target.Bind();
    glViewport(_origin.x + int(pixels.position.x), _origin.y + int(pixels.position.y), int(pixels.size.x),
               int(pixels.size.y));
    glEnable(GL_SCISSOR_TEST);
    Clip({});
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

void PicturePainter::Clip(const std::optional<Rect>& pixels) const {
    Rect wanted = pixels.value_or(_pixels);
    glm::ivec2 min = glm::round(glm::clamp(wanted.min(), _pixels.min(), _pixels.max()));
    glm::ivec2 max = glm::round(glm::clamp(wanted.max(), Vec2(min), _pixels.max()));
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
/// leaves no colour under it to clear.
void PicturePainter::PaintSkyOf(const Camera& camera) {
    _quads.Clear();
    PaintSky(camera.presentLighting(), _quads);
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
    for (const Sheet* sheet : _sheetsInOrder) {
        if (sheet->placement.camera != camera || (camera && sheet->placement.inWorld) != inWorld) continue;
        if (hidden && sheet != _cover.sheet) continue;
        std::size_t shownFrom = hidden ? _cover.firstIndex : 0;
        if (!camera && _veil.taken && sheet == _veil.sheet) shownFrom = _veil.veil.endIndex;
        hidden = false;
        _sheetPass.Prepare(sheet->batch, viewpoint, lighting);
        for (QuadBatch::Run run : sheet->batch.runs()) {
            if (run.firstIndex + run.indexCount <= shownFrom) continue;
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
