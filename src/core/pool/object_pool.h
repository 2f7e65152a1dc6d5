#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace glitzway::core {

/// Keeps switched-off copies of templates under its own object, and hands them out again oldest first. It sits on the
/// kernel, so they survive scene changes. A path that names no template is logged and gives nothing.
class ObjectPool : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    void AddToPool(const ObjectRef& original, int count);
    void AddToPool(const std::string& path, int count);

    /// The instance is active, and still a child of the pool's object.
    ObjectRef Allocate(const std::string& path);
    ObjectRef Allocate(const ObjectRef& original);
    ObjectRef Allocate(const ObjectRef& original, engine::Vec3 position, const engine::Quat& rotation);
    /// Destroys an instance that is not recorded as handed out.
    void Release(const ObjectRef& instance);

    /// True from a template's first use, even while all its instances are handed out.
    bool IsInPool(const std::string& path) const;
    bool IsInPool(const ObjectRef& original) const;
    bool IsInstanceAllocated(const ObjectRef& instance) const;

    /// Destroys the free instances, and forgets those handed out.
    void RemoveFromPool(const std::string& path);
    void RemoveFromPool(ObjectRef original);
    /// Destroys those handed out as well.
    void RemoveFromPoolAll();

    void DebugPrint() const;

private:
    struct FreeList {
        ObjectRef original;
        std::deque<ObjectRef> instances;
    };
    struct Loan {
        ObjectRef instance;
        ObjectRef original;
    };

    ObjectRef LoadTemplate(const std::string& path);
    std::deque<ObjectRef>& FreeInstancesOf(const ObjectRef& original);
    /// Empty when there is none.
    ObjectRef TakeFree(const ObjectRef& original);
    ObjectRef Create(const ObjectRef& original, const engine::Placement& placement);
    ObjectRef HandOut(ObjectRef instance, const ObjectRef& original);
    void PutAway(const ObjectRef& instance, const ObjectRef& original);

    std::vector<FreeList> _freeLists;
    std::vector<Loan> _handedOut;
    std::map<std::string, ObjectRef> _templatesByPath;
};

}  // namespace glitzway::core
