#include "core/pool/object_pool.h"

#include <algorithm>

#include "core/kernel/game_application.h"
#include "engine/resources/resources.h"

namespace glitzway::core {

using ObjectRef = ObjectPool::ObjectRef;

void ObjectPool::AddToPool(const ObjectRef& original, int count) {
    for (int i = 0; i < count; ++i) PutAway(Create(original, {}), original);
}

void ObjectPool::AddToPool(const std::string& path, int count) {
    if (ObjectRef original = LoadTemplate(path)) AddToPool(original, count);
}

ObjectRef ObjectPool::Allocate(const std::string& path) {
    auto known = _templatesByPath.find(path);
    ObjectRef original = known != _templatesByPath.end() ? known->second : LoadTemplate(path);
    return original ? Allocate(original) : nullptr;
}

ObjectRef ObjectPool::Allocate(const ObjectRef& original) {
    ObjectRef instance = TakeFree(original);
    return HandOut(instance ? instance : Create(original, {}), original);
}

ObjectRef ObjectPool::Allocate(const ObjectRef& original, engine::Vec3 position, const engine::Quat& rotation) {
    ObjectRef instance = TakeFree(original);
    if (!instance) return HandOut(Create(original, {.position = position, .rotation = rotation}), original);
    instance->transform().SetPosition(position);
    instance->transform().SetRotation(rotation);
    return HandOut(instance, original);
}

void ObjectPool::Release(const ObjectRef& instance) {
    if (!instance) return;
    auto found = std::ranges::find(_handedOut, instance, &Loan::instance);
    if (found == _handedOut.end()) {
        engine::Destroy(instance);
        return;
    }
    Loan loan = *found;
    _handedOut.erase(found);
    PutAway(loan.instance, loan.original);
}

bool ObjectPool::IsInPool(const std::string& path) const {
    auto known = _templatesByPath.find(path);
    return known != _templatesByPath.end() && IsInPool(known->second);
}

bool ObjectPool::IsInPool(const ObjectRef& original) const {
    return std::ranges::find(_freeLists, original, &FreeList::original) != _freeLists.end();
}

bool ObjectPool::IsInstanceAllocated(const ObjectRef& instance) const {
    return instance && std::ranges::find(_handedOut, instance, &Loan::instance) != _handedOut.end();
}

void ObjectPool::RemoveFromPool(const std::string& path) {
    if (auto known = _templatesByPath.find(path); known != _templatesByPath.end()) RemoveFromPool(known->second);
}

void ObjectPool::RemoveFromPool(ObjectRef original) {
    std::erase_if(_handedOut, [&](const Loan& loan) { return loan.original == original; });
    std::erase_if(_templatesByPath, [&](const auto& entry) { return entry.second == original; });
    for (const ObjectRef& instance : FreeInstancesOf(original)) engine::Destroy(instance);
    std::erase_if(_freeLists, [&](const FreeList& list) { return list.original == original; });
}

void ObjectPool::RemoveFromPoolAll() {
    for (const FreeList& list : _freeLists) {
        for (const ObjectRef& instance : list.instances) engine::Destroy(instance);
    }
    for (auto loan = _handedOut.rbegin(); loan != _handedOut.rend(); ++loan) engine::Destroy(loan->instance);
    _freeLists.clear();
    _handedOut.clear();
    _templatesByPath.clear();
}

void ObjectPool::DebugPrint() const {
    engine::LogInfo("============DebugPrint");
    for (const FreeList& list : _freeLists) {
        if (list.original) engine::LogInfo("========={} {}", list.original->name(), list.instances.size());
    }
}

ObjectRef ObjectPool::LoadTemplate(const std::string& path) {
    engine::Ref<GameApplication> kernel = GetComponent<GameApplication>();
    engine::Ref<ITemplateLibrary> assets = kernel ? kernel->Service<ITemplateLibrary>() : nullptr;
    ObjectRef original = assets ? assets->GetTemplate(path) : engine::Resources::LoadTemplate(path);
    if (original) {
        _templatesByPath[path] = original;
    } else {
        engine::LogError("ObjectPool: there is no template {}", path);
    }
    return original;
}

std::deque<ObjectRef>& ObjectPool::FreeInstancesOf(const ObjectRef& original) {
    auto list = std::ranges::find(_freeLists, original, &FreeList::original);
    return (list != _freeLists.end() ? *list : _freeLists.emplace_back(FreeList{original})).instances;
}

ObjectRef ObjectPool::TakeFree(const ObjectRef& original) {
    std::deque<ObjectRef>& instances = FreeInstancesOf(original);
    ObjectRef oldest;
    for (; !oldest && !instances.empty(); instances.pop_front()) oldest = instances.front();
    return oldest;
}

ObjectRef ObjectPool::Create(const ObjectRef& original, const engine::Placement& placement) {
    ObjectRef instance = engine::Instantiate(original, placement);
    instance->transform().SetParent(transform(), engine::Keep::LocalPose);
    return instance;
}

ObjectRef ObjectPool::HandOut(ObjectRef instance, const ObjectRef& original) {
    // An instance that went down with a scene is never released.
    std::erase_if(_handedOut, [](const Loan& loan) { return !loan.instance; });
    _handedOut.push_back({instance, original});
    instance->SetActive(true);
    return instance;
}

void ObjectPool::PutAway(const ObjectRef& instance, const ObjectRef& original) {
    instance->SetActive(false);
    instance->transform().SetParent(transform(), engine::Keep::LocalPose);
    FreeInstancesOf(original).push_back(instance);
}

}  // namespace glitzway::core
