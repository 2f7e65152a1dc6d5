#pragma once

#include <string>
#include <string_view>

#include "runner/triggers/interaction_config.h"
#include "runner/world/component_pool.h"

namespace glitzway::engine {
class Collider;
class ParticleSystem;
}  // namespace glitzway::engine

namespace glitzway::runner {

struct InteractionKey {
    std::string_view listenerId;
    std::string_view otherId;
};

/// The interaction table, as it was when the manager was made, and the pool of the effects that it names.
class InteractionManager : public engine::Injectable {
public:
    /// Only `RELATIVE` looks at the other collider, which may be empty.
    static engine::Vec3 GetEffectPosition(const engine::Collider& source, engine::Ref<engine::Collider> other,
                                          InteractionDescription::EffectLocator locator);

    void Inject(engine::Injector& inject) override { inject(_interactionConfigModel); }
    void PostConstruct() override { _dictionary = _interactionConfigModel->dictionary(); }

    /// Null for a contact with no reaction. A description lasts as long as the manager.
    const InteractionDescription* GetInteractionDescription(InteractionKey key);
    const InteractionDescription* GetInteractionDescription(std::string_view key) const;

    /// An inactive effect, which plays when it is shown. Empty when there is no such template under "Effects/".
    engine::Ref<engine::ParticleSystem> Create(std::string_view id);
    void FreeToPool(engine::ParticleSystem& particle);
    /// The pooled effects belong to the run's scene, so this must be called when that ends.
    void Clear() { _pool.Clear(); }

private:
    engine::Injected<InteractionConfigModel> _interactionConfigModel;
    InteractionTable _dictionary;
    std::string _joinedKey;
    ComponentPool<engine::ParticleSystem> _pool{"Effects/"};
};

}  // namespace glitzway::runner
