#include "engine/audio/speakers.h"

#include <SDL.h>

namespace glitzway::engine {
namespace {

/// The mix is asked for a piece at a time, about 12 ms of sound.
constexpr int kPieceFrames = 512;

}  // namespace

std::unique_ptr<Speakers> Speakers::Open(int sampleRate, Mix mix) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    std::unique_ptr<Speakers> speakers(new Speakers(std::move(mix)));
    // The mix is made as the speakers take it; the window's library turns it into whatever the machine plays.
    const SDL_AudioSpec wanted{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kPieceFrames,
                               .callback = &Speakers::Fill,
                               .userdata = speakers.get()};
    speakers->_output = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (speakers->_output == 0) return nullptr;
    SDL_PauseAudioDevice(speakers->_output, 0);
    return speakers;
}

Speakers::Speakers(Mix mix) : _mix(std::move(mix)) {}

Speakers::~Speakers() {
    // Once closed, the device asks for no more of the mix.
    if (_output != 0) SDL_CloseAudioDevice(_output);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::SetPaused(bool paused) {
    SDL_PauseAudioDevice(_output, paused ? 1 : 0);
}

void Speakers::Fill(void* speakers, unsigned char* bytes, int length) {
    const std::span frames(reinterpret_cast<float*>(bytes), static_cast<std::size_t>(length) / sizeof(float));
    static_cast<Speakers*>(speakers)->_mix(frames);
}

}  // namespace glitzway::engine
