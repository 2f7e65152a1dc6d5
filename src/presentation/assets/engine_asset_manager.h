#pragma once

#include "core/dispatch/coroutine_factory.h"
#include "presentation/assets/i_asset_manager.h"

namespace glitzway::presentation {

/// The asset manager of a kernel that carries no other: built-in resources only, loaded at once. Its loaders hold their
/// result from the start, and report it when they are started and again a frame after they were made.
class EngineAssetManager : public core::NullService, public IAssetManager {
public:
    explicit EngineAssetManager(core::ICoroutineFactory& owner) : _owner(owner) {}

    engine::Resource FindResource(const std::string& name, const std::type_info& type, bool isCascading) override;
    core::RoutineFactory GetBundleCacher(const Names&) override { return core::EnumerableAction::NullAction; }
    core::RoutineFactory GetResourceCacher(const Names&) override { return core::EnumerableAction::NullAction; }

private:
    ResourceTask MakeLoader(const std::string& name, const std::type_info& type) override;

    engine::Ref<core::ICoroutineFactory> _owner;
};

}  // namespace glitzway::presentation
