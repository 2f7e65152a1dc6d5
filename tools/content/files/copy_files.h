#pragma once

namespace glitzway::content {

class Build;

/// Copies the text resources and the app's plain files into the package as they are.
void CopyFiles(Build& build);

}  // namespace glitzway::content
