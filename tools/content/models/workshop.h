#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/models/geometry.h"
#include "content/models/recipe.h"

namespace glitzway::content {

/// Turns recipes into geometry. It knows the palette, the fonts, and every model, since one may borrow another.
class Workshop {
public:
    using Palette = std::map<std::string, engine::Color>;
    /// The file of each font.
    using Fonts = std::map<std::string, std::string>;

    Workshop(Palette palette, Fonts fonts) : _palette(std::move(palette)), _fonts(std::move(fonts)) {}

    /// Returns the names of the recipe's models. Its JSON must outlive the workshop.
    std::vector<std::string> Add(const std::string& name, const Recipe& recipe);
    /// Throws `ContentError` at the entry that cannot be made.
    Geometry Make(const std::string& name) const;

private:
    struct Model {
        std::vector<Shape> shapes;
        float ground = 0;
    };

    Geometry MakeAll(const std::vector<Shape>& shapes, const Shape::Look& look, int nesting) const;
    Geometry MakeBorrowed(const Shape& shape, const Shape::Look& look, int nesting) const;
    Geometry MakePainted(const Shape& shape, const Shape::Look& look) const;
    Geometry MakeText(const Shape& shape, const Shape::Look& look) const;
    /// "#RRGGBB" or a name of the palette, either with "+30" or "-30" for a lighter or darker one.
    engine::Color ColorOf(const std::string& text, const Shape& shape, const Shape::Look& look) const;

    Palette _palette;
    Fonts _fonts;
    std::map<std::string, Model> _models;
};

}  // namespace glitzway::content
