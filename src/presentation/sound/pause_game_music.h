#pragma once

#include "core/views/game_command.h"
#include "presentation/sound/sound_manager.h"

namespace glitzway::presentation {

/// True as a full-screen advert begins, and false as it ends.
struct PauseGameMusicSignal : engine::Signal<bool> {};

/// Mutes the framework's layers for the advert and stores the mute, so that a game quit during it starts muted.
/// Afterwards it unmutes both, unless the player had muted either before the advert: then both stay muted. It records
/// the player's choice once an advert, never a mute that an advert made.
class PauseGameMusicCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    void Mute();
    void Restore();

    engine::Injected<SoundManager> _soundManager;
    bool _mute = false;
};

/// Does the same for the game's music and effects.
class EnginePauseGameMusicCommand : public engine::Command {
public:
    void Inject(engine::Injector& inject) override { inject.Argument(_mute); }
    void Execute() override;

private:
    bool _mute = false;
};

}  // namespace glitzway::presentation
