/*
 * Runs a pretend playback as a state machine that `Update` advances each frame. `Prepare` and
 * `Play` only set the state and a countdown; the file is first looked at in `FinishPreparing`,
 * which picks the still picture and reports success, or stops and reports the failure. Events are
 * raised after the state is settled, so a listener may call back into the player.
 */
#include "engine/video/video_player.h"

#include <filesystem>

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/graphics/texture.h"

namespace glitzway::engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr Color kCardTop = Color::Hex(0xED008C);
constexpr Color kCardBottom = Color::Hex(0x2B1B4D);
constexpr int kCardWidth = 64;
constexpr int kCardHeight = 36;

/// What a clip shows when no picture comes with it: the colours of an advert card, top to bottom.
std::shared_ptr<Texture> PlainCard() {
    auto card = std::make_shared<Texture>(kCardWidth, kCardHeight);
    for (int y = 0; y < kCardHeight; ++y) {
        // Dividing by 35, not 36, lets the last row reach 1: row 0 is purely the bottom colour,
        // row 35 purely the top one.
        const float share = float(y) / float(kCardHeight - 1);
        for (int x = 0; x < kCardWidth; ++x) card->SetPixel(x, y, kCardBottom * (1 - share) + kCardTop * share);
    }
    return card;
}

std::shared_ptr<Texture> StillOf(const std::filesystem::path& file) {
    // For "intro.mp4" this tries "intro.png", then "intro.jpg", then "intro.svg". A picture that
    // does not decode is passed over like one that is absent.
    for (const char* extension : {".png", ".jpg", ".svg"}) {
        std::filesystem::path still = file;
        still.replace_extension(extension);
        if (const std::optional<std::string> bytes = ReadFile(still)) {
            if (std::optional<Bitmap> picture = Bitmap::Decode(*bytes)) return std::make_shared<Texture>(*picture);
        }
    }
    return PlainCard();
}

}  // namespace

void VideoPlayer::Describe(Fields& fields) {
    fields("source", _source);
    fields("url", _url);
    fields("clip", _clip);
    fields("playOnAwake", playOnAwake);
    fields("isLooping", isLooping);
    fields("length", length);
}

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

void VideoPlayer::Prepare() {
    if (_state != State::Idle) return;
    _state = State::Preparing;
    _framesToPrepare = kPrepareFrames;
}

void VideoPlayer::Play() {
    // `Paused` counts as prepared, so this also resumes, with `_time` kept.
    if (isPrepared()) {
        _state = State::Playing;
        return;
    }
    _playWhenPrepared = true;
    Prepare();
}

void VideoPlayer::Pause() {
    if (_state == State::Playing) _state = State::Paused;
    // Pausing during preparation withdraws an earlier `Play`, so the clip ends up prepared but not
    // playing.
    _playWhenPrepared = false;
}

void VideoPlayer::Stop() {
    _state = State::Idle;
    _playWhenPrepared = false;
    _time = 0;
    _texture.reset();
}

std::string VideoPlayer::ResolveFile(std::string& failure) const {
    std::string file = _source == Source::VideoClip ? (Application::filesFolder() / _clip).string() : _url;
    if (file.starts_with(kFileScheme)) file.erase(0, kFileScheme.size());
    if (file.empty()) {
        failure = "No video to play.";
    } else if (file.find("://") != std::string::npos) {
        failure = "Cannot stream from " + file + ".";
    } else if (std::error_code error;
               !std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) == 0) {
        failure = "Cannot read file " + file + ".";
    }
    return file;
}

void VideoPlayer::FinishPreparing() {
    std::string failure;
    const std::string file = ResolveFile(failure);
    if (!failure.empty()) {
        // Stops first, so that a listener that calls `Play` again starts from `Idle` and is not
        // undone afterwards.
        Stop();
        errorReceived(this, failure);
        return;
    }
    _texture = StillOf(file);
    _time = 0;
    _state = std::exchange(_playWhenPrepared, false) ? State::Playing : State::Prepared;
    prepareCompleted(this);
}

void VideoPlayer::Update() {
    // With 3 frames the countdown goes 2, 1, 0, so the third update finishes. If `Play` was asked
    // for, the clip also advances in that same update.
    if (_state == State::Preparing && --_framesToPrepare <= 0) FinishPreparing();
    if (_state != State::Playing) return;

    _time += Time::deltaTime();
    if (_time < length) return;
    if (isLooping) {
        // Keeps the overshoot: 15.02 seconds into a clip of 15 carries on at 0.02.
        _time = std::fmod(_time, length);
    } else {
        _time = length;
        _state = State::Prepared;
    }
    loopPointReached(this);
}

}  // namespace glitzway::engine
