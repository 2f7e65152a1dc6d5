/*
 * Runs the sprite build and then the font build as a single content step.
 */
#include "content/frame/run_step.h"
#include "content/sprites/build_fonts.h"
#include "content/sprites/build_sprites.h"

int main(int argc, char** argv) {
    using namespace glitzway::content;
    return RunStep(argc, argv, [](Build& build) {
        BuildSprites(build);
        BuildFonts(build);
    });
}
