/*
 * Turns recipes into mesh files in two passes: each source first adds its recipe to one shared
 * workshop, which gives back model names, and only then is each model made by name, encoded and
 * written. A failure is reported against the source that the model came from, and the remaining
 * models are still made.
 */
#include "content/models/build_models.h"

#include <nlohmann/json.hpp>

#include "content/frame/build.h"
#include "content/models/workshop.h"

namespace glitzway::content {
namespace {

Workshop OpenWorkshop(Build& build) {
    Workshop::Palette palette;
    Source colors = build.Load("", "palette");
    build.Check(colors, [&] { palette = colors.Read<Workshop::Palette>(); });

    Workshop::Fonts fonts;
    for (const Source& font : build.Sources("fonts")) fonts[font.name()] = font.json().value("file", "");
    return Workshop(std::move(palette), std::move(fonts));
}

}  // namespace

void BuildModels(Build& build) {
    Workshop workshop = OpenWorkshop(build);
    std::vector<Source> sources = build.Sources("models");
    std::map<std::string, Source> sourceOfModel;
    for (const Source& source : sources) {
        build.Check(source, [&] {
            for (const std::string& name : workshop.Add(source.name(), source.Read<Recipe>()))
                sourceOfModel.emplace(name, source);
        });
    }

    std::string costs;
    for (const auto& [name, source] : sourceOfModel) {
        build.Check(source, [&] {
            engine::MeshData mesh = workshop.Make(name).ToMesh();
            build.Write("models/" + name + ".mesh", mesh.Encode());
            // Added last, so a model that fails on the way gets no line. The map keeps the lines
            // in order of name.
            costs += fmt::format("{:6} {}\n", mesh.triangleCount(), name);
        });
    }
    build.Write("models/triangles.txt", costs);
}

}  // namespace glitzway::content
