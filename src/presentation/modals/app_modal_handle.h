#pragma once

#include <optional>
#include <string>

#include "presentation/modals/app_modal_view.h"
#include "presentation/modals/i_modal_handle.h"

namespace glitzway::presentation {

/// A modal whose view comes from a template, by way of the kernel's pool if that keeps it, or is an object of the scene
/// that it borrows. A missing template or view is logged, and reported as a completed close.
class AppModalHandle : public IModalHandle {
public:
    explicit AppModalHandle(std::string prefabPath, IModalMaskType maskType = IModalMaskType::Masked);
    explicit AppModalHandle(engine::GameObject& sceneObject) : _prefab(sceneObject) {}

    /// For the caller's own use.
    std::string Id;

    std::string Name() const override { return _prefab ? _prefab->name() : _prefabPath.value_or(""); }
    engine::Ref<AppModalView> view() const { return _view; }
    bool IsUsingExistingSceneObject() const { return !_prefabPath; }
    bool IsCached() const;

    void Open() override;
    void Close() override;
    void MoveToBackground() override;
    void RetunToForeground() override;
    void Destroy() override;

protected:
    /// Called before the view opens.
    virtual void Prepare(engine::GameObject& /*viewObject*/) {}

private:
    engine::Ref<AppModalView> CreateView();
    engine::Ref<AppModalView> GetViewFromCache();
    engine::Ref<AppModalView> Place(engine::GameObject& object, const std::string& errorIfNoView);
    void OnCloseComplete();

    std::optional<std::string> _prefabPath;
    engine::Ref<engine::GameObject> _prefab;
    engine::Ref<engine::Transform> _originParent;
    engine::Ref<AppModalView> _view;
};

template <class TData>
class IModalDataReceiver {
public:
    virtual ~IModalDataReceiver() = default;
    virtual void SetData(const TData& data) = 0;
};

/// Hands its data to the component of its view that receives that type.
template <class TData>
class DataModalHandle : public AppModalHandle {
public:
    /// The source is a template's path or a scene object.
    template <class Source>
    DataModalHandle(Source&& source, TData data)
        : AppModalHandle(std::forward<Source>(source)), Data(std::move(data)) {}

    TData Data;

private:
    void Prepare(engine::GameObject& viewObject) override {
        if (auto receiver = viewObject.GetComponent<IModalDataReceiver<TData>>()) receiver->SetData(Data);
    }
};

}  // namespace glitzway::presentation
