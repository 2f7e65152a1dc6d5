/*
 * Keeps the one store that the host mounts and hands the game's start-up call on to it. `Mount`
 * has to come before `Initialize`, which without a store only tells the listener that purchasing
 * is unavailable.
 */
#include "engine/purchasing/purchasing.h"

#include "engine/base/statics.h"

namespace glitzway::engine {
namespace {

struct DeviceStore {
    Ref<IStoreController> store;
};

}  // namespace

// Searches in list order, so the first match wins. The pointer leads into the store's own list and
// lasts no longer than that.
const Product* IStoreController::WithStoreSpecificId(std::string_view id) const {
    for (const Product& product : products()) {
        if (product.definition.storeSpecificId == id) return &product;
    }
    return nullptr;
}

void Purchasing::Mount(Ref<IStoreController> store) {
    Static<DeviceStore>().store = store;
}

void Purchasing::Initialize(Ref<IStoreListener> listener, const std::vector<ProductDefinition>& definitions) {
    const Ref<IStoreController> store = Static<DeviceStore>().store;
    if (!store) return listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    store->Initialize(listener, definitions);
}

}  // namespace glitzway::engine
