/*
 * Lays out exhibits in a row in the world, gives each its own camera, and lets the cameras'
 * viewports form a grid on one enlarged screen. Names are first expanded into exhibits, which
 * fixes the grid's size; then the stage is emptied, filled, stepped once and photographed. The
 * screen is shared with the game, so its usual size is put back at the end.
 */
#include "drive/contact_sheet.h"

#include <set>
#include <stdexcept>

#include "drive/driver.h"
#include "drive/preview.h"
#include "engine/base/application.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/screen.h"
#include "engine/resources/resources.h"
#include "engine/ui/immediate/gui.h"

namespace glitzway::drive {
namespace {

using namespace engine;

constexpr int kCellPixels = 320;
constexpr float kCaptionPixels = 24;
/// Sideways, so that no camera sees the next exhibit.
constexpr float kSpacing = 200;
constexpr Color kBackdrop = Color::Hex(0x8FA3C4);

// Draws its text in a strip as wide as the cell. It sits on the cell's camera object and keeps the
// rectangle it was given, so it does not follow a later resize.
class Caption : public Behaviour {
public:
    Caption(Rect cell, std::string text)
        : _strip{cell.position, {cell.size.x, kCaptionPixels}}, _text(std::move(text)) {}

    void OnGUI() override { Gui::Label(_strip, _text); }

private:
    Rect _strip;
    std::string _text;
};

// The set sorts the names, since a directory is listed in no fixed order. The folder keeps its
// final slash, so "props/" and bench.mesh give "props/bench".
std::set<std::string> ModelsIn(const std::string& folder) {
    std::set<std::string> models;
    for (const auto& entry : std::filesystem::directory_iterator(Application::packageFolder() / "models" / folder)) {
        if (entry.path().extension() == ".mesh") models.insert(folder + entry.path().stem().string());
    }
    return models;
}

// Looks for a template first, so that one hides a model of the same name. A bare model gets an
// object made around it.
Ref<GameObject> Exhibit(const std::string& name, Vec3 position) {
    if (const Ref<GameObject> original = Resources::LoadTemplate(name))
        return Instantiate(original, {.position = position});

    const Ref<MeshRenderer> model = GameObject::Create(name)->AddComponent<MeshRenderer>();
    model->mesh = Resources::Load<Mesh>(name);
    if (!model->mesh) throw std::runtime_error(fmt::format("there is no template or model '{}'", name));
    model->transform().SetPosition(position);
    return model->gameObject();
}

// Counts per renderer: a mesh of 100 triangles that two children share adds 200.
int TrianglesOf(GameObject& object) {
    int triangles = 0;
    for (const Ref<MeshRenderer>& model : object.GetComponentsInChildren<MeshRenderer>()) {
        if (model->mesh) triangles += model->mesh->data().triangleCount();
    }
    return triangles;
}

}  // namespace

void SaveContactSheet(Driver& driver, const std::filesystem::path& file, const std::vector<std::string>& names) {
    std::vector<std::string> exhibits;
    for (const std::string& name : names) {
        std::ranges::copy(name.ends_with('/') ? ModelsIn(name) : std::set{name}, std::back_inserter(exhibits));
    }
    if (exhibits.empty()) throw std::runtime_error("there is no model in that folder");

    const int count = int(exhibits.size());
    // The smallest near-square grid that holds them all: 7 exhibits give ceil(2.65) = 3 columns
    // and (7 + 2) / 3 = 3 rows.
    const int columns = int(std::ceil(std::sqrt(count))), rows = (count + columns - 1) / columns;
    const glm::ivec2 usualSize(Screen::size());
    LoadEmptyStage(driver);
    Screen::Resize(columns * kCellPixels, rows * kCellPixels);
    for (int i = 0; i < count; ++i) {
        const Ref<GameObject> shown = Exhibit(exhibits[i], kRight * (kSpacing * float(i)));
        shown->SetActive(true);
        const Vec2 share = 1.f / Vec2(columns, rows);
        // Viewports count from the bottom, so the row is turned round to start at the top. With 7
        // exhibits, number 0 gets the height 2/3, and number 6, with 6 / 3 = 2, gets 0.
        const Ref<Camera> camera = FrameWithCamera(*shown, {Vec2(i % columns, rows - 1 - i / columns) * share, share});
        camera->clear = Camera::Clear::Color;
        camera->background = kBackdrop;
        camera->gameObject().AddComponent<Caption>(camera->pixelRect(),
                                                   fmt::format("{}  {}", exhibits[i], TrianglesOf(*shown)));
    }
    driver.Step();
    driver.SaveScreenshot(file);
    Screen::Resize(usualSize.x, usualSize.y);
}

}  // namespace glitzway::drive
