#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/models/outline.h"
#include "engine/types/json.h"

namespace glitzway::content {

/// One entry of a model's recipe: a shape, how it is placed, and how it is painted.
struct Shape {
    /// What a group or a borrowed model hands down to the shapes in it that do not say otherwise.
    struct Look {
        std::optional<std::string> color;
        std::optional<float> glow, gloss;
        std::optional<int> segments;
        /// Colours to replace, by the names that the shapes use for them.
        std::map<std::string, std::string> recolor;

        Look Within(const Look& outer) const;
    };

    void Describe(engine::Fields& fields);
    [[noreturn]] void Fail(const std::string& message) const { throw engine::ContentError(*where, message); }

    // Exactly one of these says what it is.
    std::optional<Vec3> box, wedge, sphere, dome;
    std::optional<Vec2> quad, floor, cylinder, capsule, torus, star;
    std::optional<float> disc;
    std::optional<std::vector<float>> cone;
    std::optional<Outline> lathe, extrude;
    std::optional<std::vector<Vec3>> tube;
    std::optional<std::string> text, model;
    std::optional<std::vector<Shape>> group;

    float round = 0;
    int steps = 1;
    std::optional<int> rings;
    int sides = 6;
    float arc = 360;
    Vec2 radius{0.05f};
    /// For a tube, how much of its width at either side to make, when the rest lies hidden under another.
    float rim = 0;
    float depth = 0;
    int points = 5;
    float peak = 0;
    float size = 0.3f;
    std::string font = "Heavy";
    std::optional<float> fit;

    // In the order in which they apply.
    Vec2 taper{1};
    Vec2 lean;
    std::vector<std::string> omit;
    int slices = 1;
    Vec3 scale{1};
    engine::Quat rotate;
    Vec3 at;
    /// Like `at`, but its y is where the lowest point goes.
    std::optional<Vec3> base;
    std::string mirror;
    bool twoSided = false;
    bool flat = false;

    Look look;
    /// The colour that it fades to at its lowest point.
    std::optional<std::string> fade;

    /// Where it was written.
    const engine::Json* where = nullptr;
};

/// One file of models.
struct Recipe {
    void Describe(engine::Fields& fields);

    /// The model that is named after the file.
    std::vector<Shape> shapes;
    /// Further models, each named "File/Part".
    engine::Members<std::vector<Shape>> parts;
    /// The height below which upright faces darken towards y = 0.
    float ground = 0;
};

}  // namespace glitzway::content

template <>
struct glitzway::engine::Codec<glitzway::content::Shape> {
    static void Read(content::Shape& shape, const Json& json, const Reader& reader);
};
