/*
 * Switches a model's renderers between one shared mystery material and their saved ones, matched
 * by position. InitializeDefaultMaterials has to run before setMysteryPreview, since it saves
 * whatever the renderers wear at that moment.
 */
#include "screens/shop/mystery_look.h"

namespace glitzway::screens {

void MysteryLook::Describe(engine::Fields& fields) {
    fields("mysteryMat", _mysteryMat);
    fields("bodyRenderers", _bodyRenderers);
}

MysteryLook& MysteryLook::InitializeDefaultMaterials() {
    _defaultMaterials.clear();
    for (const engine::Ref<engine::MeshRenderer>& body : _bodyRenderers) _defaultMaterials.push_back(body->material);
    return *this;
}

void MysteryLook::setMysteryPreview() {
    for (const engine::Ref<engine::MeshRenderer>& body : _bodyRenderers) body->material = _mysteryMat;
}

void MysteryLook::setNormalPreview() {
    // The second bound leaves renderers without a saved material as they are.
    for (std::size_t i = 0; i < _bodyRenderers.size() && i < _defaultMaterials.size(); ++i) {
        _bodyRenderers[i]->material = _defaultMaterials[i];
    }
}

}  // namespace glitzway::screens
