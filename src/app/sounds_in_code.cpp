/*
 * Joins two lists into one, the runner's sounds before the screens'; a sound in both appears
 * twice.
 */
#include "app/sounds_in_code.h"

#include "runner/sounds.h"
#include "screens/sounds.h"

namespace glitzway::app {

std::vector<engine::SoundInCode> SoundsInCode() {
    std::vector<engine::SoundInCode> all(runner::sounds::kAll.begin(), runner::sounds::kAll.end());
    all.insert(all.end(), screens::sounds::kAll.begin(), screens::sounds::kAll.end());
    return all;
}

}  // namespace glitzway::app
