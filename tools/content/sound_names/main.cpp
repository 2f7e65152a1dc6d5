/*
 * Runs CheckSoundNames as a build step, with a lambda that adds the names from the code.
 */
#include "app/sounds_in_code.h"
#include "content/frame/run_step.h"
#include "content/sound_names/check_sound_names.h"

int main(int argc, char** argv) {
    using namespace glitzway;
    return content::RunStep(
        argc, argv, [](content::Build& build) { content::sound_names::CheckSoundNames(build, app::SoundsInCode()); });
}
