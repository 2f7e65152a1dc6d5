#pragma once

#include <string>

#include "engine/events/event.h"
#include "engine/scene/behaviour.h"

namespace glitzway::presentation {

/// The root of a modal's object: it opens and closes, and says when it has. This one does both at once; a subclass
/// takes its time and then calls `OnOpenComplete` or `OnCloseComplete`.
class AppModalView : public engine::Behaviour {
public:
    enum class States { Closed, Opening, Open, Closing };

    engine::Event<> OpenEvent;
    engine::Event<> OpenCompleteEvent;
    engine::Event<> CloseCompleteEvent;

    void Describe(engine::Fields& fields) override;

    States State() const { return _state; }
    bool IsOpen() const { return _state != States::Closed; }

    void Open();
    /// One that is still opening, or is in the background, closes at once.
    void Close();
    /// Hides it, or finishes a close that is under way.
    void MoveToBackground();
    void RetunToForeground();

protected:
    virtual void OnOpen() { OnOpenComplete(); }
    virtual void OnClose() { OnCloseComplete(); }
    void OnOpenComplete();
    void OnCloseComplete();

private:
    States _state = States::Closed;
    bool _isInBackground = false;
};

/// Opens and closes by animator triggers. Its clips end in the events "OnOpenAnimationComplete" and
/// "OnCloseAnimationComplete".
class AnimatorModalView : public AppModalView {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;

    using AppModalView::Close;
    using AppModalView::Open;
    void Open(std::string trigger);
    void Close(std::string trigger);

private:
    void OnOpen() override;
    void OnClose() override;
    void OnOpenAnimationComplete();
    void OnCloseAnimationComplete() { OnCloseComplete(); }

    std::string _openTrigger = "open";
    std::string _closeTrigger = "close";
};

}  // namespace glitzway::presentation
