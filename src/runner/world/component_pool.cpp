/*
 * Keeps the idle copies of each template in a buffer of its own, and makes a new copy only when
 * that buffer is empty. Each copy bears its template's id as its object name, and a freed object
 * finds its way back by that name, so it must not be renamed while in use.
 */
#include "runner/world/component_pool.h"

#include "engine/base/log.h"
#include "engine/resources/resources.h"

namespace glitzway::runner {

using engine::GameObject;
using engine::Ref;

PoolBuffer::PoolBuffer(Ref<GameObject> resource, std::string id, int count) : _resource(resource), _id(std::move(id)) {
    // Without a template the buffer starts empty and stays so, as `Obtain` then has nothing to
    // copy.
    for (int i = 0; _resource && i < count; ++i) _idle.push_back(NewInstance());
}

Ref<GameObject> PoolBuffer::Obtain() {
    if (_idle.empty()) return _resource ? NewInstance() : nullptr;
    const Ref<GameObject> object = _idle.back();
    _idle.pop_back();
    return object;
}

// Must not be called twice for one use: the object would be listed twice, and two later callers
// would share it.
void PoolBuffer::Free(GameObject& object) {
    object.SetActive(false);
    object.transform().SetParent(nullptr, engine::Keep::LocalPose);
    _idle.emplace_back(object);
}

Ref<GameObject> PoolBuffer::NewInstance() const {
    const Ref<GameObject> instance = engine::Instantiate(_resource);
    instance->SetName(_id);
    instance->SetActive(false);
    return instance;
}

PoolBuffer& TemplatePool::PreloadObject(std::string_view id, int count) {
    if (auto known = _pool.find(id); known != _pool.end()) return known->second;

    const std::string path = _resourcePath + std::string(id);
    const Ref<GameObject> resource = engine::Resources::LoadTemplate(path);
    if (!resource) engine::LogError("There is no template \"{}\" to pool", path);
    // Stored even when the template is missing, so that the next call finds the buffer above and
    // neither loads nor logs again.
    return _pool.emplace(id, PoolBuffer(resource, std::string(id), count)).first->second;
}

void TemplatePool::FreeObject(GameObject& object) {
    if (auto known = _pool.find(object.name()); known != _pool.end()) known->second.Free(object);
}

std::string TemplatePool::ToString() const {
    std::string text = fmt::format("Resource Path: {}, ID Count: {}.\nIds and Count:", _resourcePath, _pool.size());
    // `Head` is an index: three idle instances show as 2.
    for (const auto& [id, buffer] : _pool) text += fmt::format("\n{} - {}", id, buffer.Head());
    return text;
}

}  // namespace glitzway::runner
