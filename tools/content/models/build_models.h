#pragma once

namespace glitzway::content {

class Build;

/// Makes a mesh of every model under models/, and lists what each costs in models/triangles.txt.
void BuildModels(Build& build);

}  // namespace glitzway::content
