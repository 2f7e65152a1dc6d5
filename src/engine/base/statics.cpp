#include "engine/base/statics.h"

#include <vector>

namespace glitzway::engine {
namespace {

std::vector<std::function<void()>>& Destroyers() {
    static std::vector<std::function<void()>> destroyers;
    return destroyers;
}

}  // namespace

void detail::OnStaticsReset(std::function<void()> destroy) {
    Destroyers().push_back(std::move(destroy));
}

void ResetStatics() {
    // A destructor may bring another static back, which then joins the list again.
    while (!Destroyers().empty()) {
        std::function<void()> destroy = std::move(Destroyers().back());
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace glitzway::engine
