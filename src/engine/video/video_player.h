#pragma once

#include <memory>
#include <string>

#include "engine/events/event.h"
#include "engine/scene/behaviour.h"

namespace glitzway::engine {

class Texture;

/// Plays a video file on its own timeline: it prepares over a few frames, plays for the clip's length, loops or ends,
/// and fails on a file that it cannot read, as a decoder would. It decodes nothing: what it shows while it plays is
/// one still picture, the PNG, JPEG or SVG of the same name beside the file, or else a plain card.
class VideoPlayer : public Behaviour {
public:
    enum class Source { Url, VideoClip };
    friend void DescribeEnum(EnumNames<Source>& names) { names.InOrder({"Url", "VideoClip"}); }

    /// Frames from `Prepare` to `prepareCompleted`, and to `errorReceived`.
    static constexpr int kPrepareFrames = 3;

    void Describe(Fields& fields) override;
    void Start() override;

    /// A path, perhaps as a "file://" address. A network address fails: nothing is streamed.
    void SetUrl(std::string url) { _url = std::move(url); }
    /// A file among the package's plain files.
    void SetClip(std::string clip) { _clip = std::move(clip); }
    void SetSource(Source source) { _source = source; }
    const std::string& url() const { return _url; }
    const std::string& clip() const { return _clip; }
    Source source() const { return _source; }

    /// Harmless when it is prepared or preparing.
    void Prepare();
    /// Prepares first when it must.
    void Play();
    void Pause();
    /// Rewinds and lets the file go; the next `Play` prepares again.
    void Stop();

    bool isPrepared() const { return _state >= State::Prepared; }
    bool isPlaying() const { return _state == State::Playing; }
    /// Seconds into the clip.
    float time() const { return _time; }
    /// Set while it is prepared.
    const std::shared_ptr<Texture>& texture() const { return _texture; }

    bool playOnAwake = true;
    bool isLooping = false;
    /// Seconds, since no file says how long it is.
    float length = 15;

    Event<Ref<VideoPlayer>> prepareCompleted;
    Event<Ref<VideoPlayer>, std::string> errorReceived;
    /// At the end of the clip, whether or not it loops.
    Event<Ref<VideoPlayer>> loopPointReached;

private:
    enum class State { Idle, Preparing, Prepared, Playing, Paused };

    void Update() override;
    void FinishPreparing();
    /// The file that the source names, or the reason why there is none.
    std::string ResolveFile(std::string& failure) const;

    Source _source = Source::Url;
    std::string _url;
    std::string _clip;
    State _state = State::Idle;
    bool _playWhenPrepared = false;
    int _framesToPrepare = 0;
    float _time = 0;
    std::shared_ptr<Texture> _texture;
};

}  // namespace glitzway::engine
