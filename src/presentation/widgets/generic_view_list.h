#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/config/settings_records.h"
#include "engine/events/event.h"
#include "engine/scene/behaviour.h"
#include "util/logging/core_logger.h"

namespace glitzway::presentation {

/// For an item view that wants the record it was made from.
template <class TData>
class IGenericListData {
public:
    virtual ~IGenericListData() = default;
    virtual void SetData(const TData& data) = 0;
};

/// For an item view that can be looked up.
template <class TDataId>
class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;
    virtual TDataId GetId() const = 0;
    virtual bool Identify(const TDataId& other) const = 0;
};

/// The part of a list that knows only objects: its templates, and the items as children of its own object.
class ViewListBase : public engine::Behaviour {
public:
    /// The template of the first item, if it has one of its own, and that of the others.
    core::PrefabData prefabDataFirst;
    core::PrefabData prefabData;
    /// Content may list items that it has placed itself.
    std::vector<engine::Ref<engine::GameObject>> sceneObjectList;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnDestroy() override { Reset(); }

    void LoadPrefab(const std::string& prefabPath);
    /// An index outside the list is ignored.
    void RemoveItemAt(int index);
    /// Removes every item, last first.
    void Reset();

protected:
    bool IsIndex(int index) const { return index >= 0 && index < std::ssize(sceneObjectList); }
    /// A new object below the list that is not an item yet. Empty, and logged, when there is no template.
    engine::Ref<engine::GameObject> AddItemGo();
    virtual void OnItemAdded(int index) = 0;
    virtual void OnItemRemoved(int index) = 0;

private:
    static void HandleLoadPrefab(core::PrefabData& record);
};

/// Makes one item for each record. `TItemView` is the component, or interface, by which an item is known.
template <class TItemView = engine::Component, class TItemData = std::any, class TDataId = std::string>
class GenericViewList : public ViewListBase {
public:
    using Item = engine::Ref<TItemView>;

    engine::Event<Item> ItemAddedAction;
    engine::Event<Item> ItemRemovedAction;

    /// Empty for an index outside the list.
    Item ItemAt(int index) const {
        return IsIndex(index) && sceneObjectList[index] ? sceneObjectList[index]->template GetComponent<TItemView>()
                                                        : nullptr;
    }

    std::vector<Item> ItemList() const {
        std::vector<Item> items;
        for (int index = 0; IsIndex(index); ++index) items.push_back(ItemAt(index));
        return items;
    }

    /// Empty, and logged, when the template is missing or has no item view.
    Item AddItem() {
        engine::Ref<engine::GameObject> object = AddItemGo();
        if (!object) return nullptr;
        Item view = object->GetComponent<TItemView>();
        if (!view) {
            util::CoreLogger::LogError("GenericViewList", fmt::format("AddItem {} missing component {}", object->name(),
                                                                      engine::ShortTypeName(typeid(TItemView))));
            engine::Destroy(object);
            return nullptr;
        }
        sceneObjectList.push_back(object);
        OnItemAdded(static_cast<int>(sceneObjectList.size()) - 1);
        return view;
    }

    Item AddItem(const TItemData& data) {
        Item view = AddItem();
        if (auto receiver = view.template As<IGenericListData<TItemData>>()) receiver->SetData(data);
        return view;
    }

    void AddItems(const std::vector<TItemData>& dataList) {
        for (const TItemData& data : dataList) AddItem(data);
    }

    void SetItems(const std::vector<TItemData>& dataList) {
        Reset();
        AddItems(dataList);
    }

    /// The first that answers to the id, or -1.
    int GetItemIndexById(const TDataId& id) const {
        for (int index = 0; IsIndex(index); ++index) {
            auto item = ItemAt(index).template As<IIdentifiable<TDataId>>();
            if (item && item->Identify(id)) return index;
        }
        return -1;
    }

    Item GetItemById(const TDataId& id) const { return ItemAt(GetItemIndexById(id)); }
    void RemoveItemById(const TDataId& id) { RemoveItemAt(GetItemIndexById(id)); }

protected:
    void OnItemAdded(int index) override { ItemAddedAction(ItemAt(index)); }
    void OnItemRemoved(int index) override { ItemRemovedAction(ItemAt(index)); }
};

}  // namespace glitzway::presentation
