/*
 * Runs BuildSounds as a build step and returns RunStep's result.
 */
#include "content/frame/run_step.h"
#include "content/sounds/sound_step.h"

int main(int argc, char** argv) {
    return glitzway::content::RunStep(argc, argv, glitzway::content::sounds::BuildSounds);
}
