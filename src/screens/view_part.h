#pragma once

#include "engine/base/object.h"
#include "engine/injection/injector.h"
#include "engine/scene/game_object.h"
#include "engine/types/fields.h"

namespace glitzway::screens {

/// One concern of a big view, as a plain part of it. The view is the one component that the scene holds and that its
/// buttons call; a part lists its own scene fields, injects only the services it uses, and is called by the view in
/// the order that the view's start and its callers ask for. A part dies with its view, and so do its listeners.
template <class View>
class ViewPart : public engine::Object {
public:
    explicit ViewPart(View& view) : _view(view) {}
    ViewPart(const ViewPart&) = delete;
    ViewPart& operator=(const ViewPart&) = delete;

    virtual void Describe(engine::Fields& /*fields*/) {}
    virtual void Inject(engine::Injector& inject) = 0;

protected:
    View& _view;
};

}  // namespace glitzway::screens
