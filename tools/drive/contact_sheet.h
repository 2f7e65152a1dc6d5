#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glitzway::drive {

class Driver;

/// Replaces the present scene by a grid of templates and models, each with its name and its count of triangles, and
/// saves a picture of it. A name that ends in "/" stands for every model directly in that folder.
void SaveContactSheet(Driver& driver, const std::filesystem::path& file, const std::vector<std::string>& names);

}  // namespace glitzway::drive
