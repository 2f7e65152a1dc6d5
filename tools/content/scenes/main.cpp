/*
 * Runs BuildScenes as a build step and returns RunStep's result.
 */
#include "content/frame/run_step.h"
#include "content/scenes/build_scenes.h"

int main(int argc, char** argv) {
    return glitzway::content::RunStep(argc, argv, glitzway::content::BuildScenes);
}
