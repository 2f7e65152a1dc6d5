#pragma once

#include <vector>

#include "engine/ui/drawing/image.h"
#include "engine/ui/layout/rect_transform.h"

namespace glitzway::presentation {

class IToggleable {
public:
    virtual ~IToggleable() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Something that its owner steps, from `Activate` until `Update` answers true.
class IActivatable {
public:
    virtual ~IActivatable() = default;
    virtual void Activate() = 0;
    virtual bool Update() = 0;
    virtual void Deactivate() = 0;
};

/// A field of a screen that shows and hides one part of it.
class Panel : public IToggleable {
public:
    engine::Ref<engine::RectTransform> rootPanel;

    void Describe(engine::Fields& fields) { fields("rootPanel", rootPanel); }
    void Show() override { rootPanel->gameObject().SetActive(true); }
    void Hide() override { rootPanel->gameObject().SetActive(false); }
};

/// Takes an image through a list of colours, at any time scale. Each step lasts the duration divided by the number of
/// colours, so a fade between two is over in half of it.
class ColorFader : public Panel, public IActivatable {
public:
    engine::Ref<engine::Image> image;
    std::vector<engine::Color> colors;
    float fadeDuration = 2;
    /// Otherwise it hides when it is done.
    bool keepLastColor = false;

    void Describe(engine::Fields& fields);
    void SetupFader(float duration, std::vector<engine::Color> newColors, bool keepLast);

    void Activate() override;
    bool Update() override;
    void Deactivate() override { Hide(); }

private:
    std::size_t _head = 0;
    float _stepStart = 0;
};

}  // namespace glitzway::presentation
