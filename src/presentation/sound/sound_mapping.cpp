/*
 * Finds the mapping of widget sounds to clips, and turns a list of clip names into the path of one
 * of them. The mapping is looked up on first use and then shared by later calls.
 */
#include "presentation/sound/sound_mapping.h"

#include "engine/base/random.h"
#include "engine/base/statics.h"
#include "engine/resources/resources.h"

namespace glitzway::presentation {

namespace {

struct MappingInUse {
    std::shared_ptr<SoundMapping> mapping;
};

}  // namespace

const SoundMapping& SoundMapping::Map() {
    // A reference to the shared slot, so what is found below is kept for the next call. The last
    // fallback builds a mapping in memory, so there is an object to return even when neither asset
    // loads.
    std::shared_ptr<SoundMapping>& mapping = engine::Static<MappingInUse>().mapping;
    if (!mapping) mapping = engine::Resources::Load<SoundMapping>("CustomSoundMapping");
    if (!mapping) mapping = engine::Resources::Load<SoundMapping>("SoundMapping");
    if (!mapping) mapping = std::make_shared<SoundMapping>();
    return *mapping;
}

std::string SoundMapping::GetSoundClipPathForEventType(const SoundList& soundList) {
    // Returns before the draw, since an empty list has no element to index.
    if (soundList.empty()) return {};
    return "Sounds/" + soundList[engine::Random().Range(0, static_cast<int>(soundList.size()))];
}

void SoundMapping::Describe(engine::Fields& fields) {
    fields("GeneralButtonClick", GeneralButtonClick);
    fields("MenuSlideIn", MenuSlideIn);
    fields("MenuSlideOut", MenuSlideOut);
    fields("MatchStart", MatchStart);
    fields("MatchEndList", MatchEndList);
}

}  // namespace glitzway::presentation
