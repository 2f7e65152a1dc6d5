#pragma once

#include <functional>

namespace glitzway::content {

class Build;

/// The whole `main` of a step's program, which is called as `PROGRAM CONTENT PACKAGE RECORD`. Does nothing when
/// neither the content nor the program has changed since its last good run. Prints one line for each problem.
/// After a good run it leaves beside RECORD a stamp (`.done`) and a make rule (`.d`) that names the stamp's inputs.
int RunStep(int argc, char** argv, const std::function<void(Build&)>& step);

}  // namespace glitzway::content
