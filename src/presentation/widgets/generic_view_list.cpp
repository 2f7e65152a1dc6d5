/*
 * Keeps a list of item objects and the templates they are copied from. A template is fetched by
 * its path on Awake or LoadPrefab, AddItemGo copies one, and the derived class puts the copy in
 * the list and announces it. Reset removes items through RemoveItemAt, so listeners hear of each.
 */
#include "presentation/widgets/generic_view_list.h"

#include "presentation/assets/i_asset_manager.h"

namespace glitzway::presentation {

void ViewListBase::Describe(engine::Fields& fields) {
    fields("prefabDataFirst", prefabDataFirst);
    fields("prefabData", prefabData);
    fields("sceneObjectList", sceneObjectList);
    fields.Handler("LoadPrefab", this, &ViewListBase::LoadPrefab);
    fields.Handler("RemoveItemAt", this, &ViewListBase::RemoveItemAt);
    fields.Handler("Reset", this, &ViewListBase::Reset);
}

void ViewListBase::Awake() {
    HandleLoadPrefab(prefabDataFirst);
    HandleLoadPrefab(prefabData);
    for (int index = 0; IsIndex(index); ++index) OnItemAdded(index);
}

void ViewListBase::LoadPrefab(const std::string& prefabPath) {
    // The whole record is replaced because HandleLoadPrefab skips one that already holds a
    // template.
    if (prefabPath != prefabData.itemPrefabPath) prefabData = {.itemPrefabPath = prefabPath};
    HandleLoadPrefab(prefabData);
}

void ViewListBase::RemoveItemAt(int index) {
    if (!IsIndex(index)) return;
    // Comes before the destruction and the erasure, so that the handler can still look the item up
    // by its index.
    OnItemRemoved(index);
    engine::Destroy(sceneObjectList[index]);
    sceneObjectList.erase(sceneObjectList.begin() + index);
}

void ViewListBase::Reset() {
    while (!sceneObjectList.empty()) RemoveItemAt(static_cast<int>(sceneObjectList.size()) - 1);
}

engine::Ref<engine::GameObject> ViewListBase::AddItemGo() {
    // Once the list has been emptied, the next item uses the first template again.
    const core::PrefabData& record =
        sceneObjectList.empty() && prefabDataFirst.itemPrefab ? prefabDataFirst : prefabData;
    if (record.itemPrefab) return engine::Instantiate(record.itemPrefab, {.parent = transform()});
    util::CoreLogger::LogError("GenericViewList", "AddItemGo missing prefab");
    return nullptr;
}

void ViewListBase::HandleLoadPrefab(core::PrefabData& record) {
    engine::Ref<IAssetManager> assets = KernelAssetManager();
    // With no asset manager this gives up silently; a later LoadPrefab with the same path tries
    // again.
    if (record.itemPrefab || record.itemPrefabPath.empty() || !assets) return;
    record.itemPrefab = assets->GetTemplate(record.itemPrefabPath);
    if (!record.itemPrefab)
        util::CoreLogger::LogError("GenericViewList", "LoadPrefab cannot find prefab " + record.itemPrefabPath);
}

}  // namespace glitzway::presentation
