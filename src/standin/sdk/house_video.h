#pragma once

#include "standin/device/system_sheet.h"

namespace glitzway::engine {
class Image;
}

namespace glitzway::standin {

/// A card with a countdown, in place of a video. However it is closed, the choice is `kWatched` only after the end.
class HouseVideo : public SystemSheet {
public:
    static constexpr const char* kWatched = "watched";

    void Describe(engine::Fields& fields) override;
    void Choose(const std::string& choice) override;

private:
    void Update() override;

    float _seconds = 3;
    engine::Ref<engine::Image> _progress;
    /// One of these two is on screen.
    engine::Ref<engine::GameObject> _playing;
    engine::Ref<engine::GameObject> _finished;

    float _elapsed = 0;
    int _secondsShown = 0;
};

}  // namespace glitzway::standin
