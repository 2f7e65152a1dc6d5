#pragma once

namespace glitzway::content {
class Build;
}

namespace glitzway::content::sounds {

/// Synthesises every recipe under sounds/ into the clip of the same name, and writes the sound bank:
///
///     events/<any folder>/coin.yaml     is also the sound event "coin"
///     playlists/Music/Menu.yaml         is also the clip "Menu" of the playlist "Music"
void BuildSounds(Build& build);

}  // namespace glitzway::content::sounds
