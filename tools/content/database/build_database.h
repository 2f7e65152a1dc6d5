#pragma once

namespace glitzway::content {

class Build;
class Tables;

/// Makes the seed database from "database/<table>.yaml" and the files under "database/<table>/".
///
/// Nobody keeps the seed's version by hand. It stays while the seed comes out as the package has it; otherwise it
/// becomes the present time, so it is higher than that of any earlier seed, also from another build folder.
void BuildDatabase(Build& build, const Tables& tables);

}  // namespace glitzway::content
