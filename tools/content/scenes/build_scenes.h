#pragma once

namespace glitzway::content {

class Build;

/// Builds the project file, the data assets, the templates and the scenes, and checks each by loading it, asleep,
/// into an engine that knows the game's types. The package must already hold the models, sprites and sounds.
void BuildScenes(Build& build);

}  // namespace glitzway::content
