/*
 * Fills the general dialog from one `GeneralDialogData`: texts, an optional picture and a row of
 * buttons. `SetData` drives it all, hiding the containers that have nothing to show and clearing
 * old buttons before it adds new ones. Each button carries its own copy of its data, and a tap
 * dispatches the action and then closes the modal.
 */
#include "presentation/dialogs/engine_gui_general_dialog.h"

#include <algorithm>

#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "presentation/assets/i_asset_manager.h"
#include "util/logging/core_logger.h"
#include "util/scene/transform_extensions.h"

namespace glitzway::presentation {

namespace {

constexpr float kButtonGap = 20;

void ShowText(engine::GameObject& container, const std::string& text) {
    container.SetActive(!text.empty());
    if (auto label = container.GetComponentInChildren<engine::Text>()) label->SetText(text);
}

}  // namespace

void EngineGuiGeneralDialog::Describe(engine::Fields& fields) {
    fields("closeBtn", _closeBtn);
    fields("titleContainer", _titleContainer);
    fields("messageContainer", _messageContainer);
    fields("imageContainer", _imageContainer);
    fields("buttonsContainer", _buttonsContainer);
    fields("buttonsLayeout", _buttonsLayeout);
    fields("buttonPrefab", _buttonPrefab);
    fields("otherButtonPrefab", _otherButtonPrefab);
    fields.Handler("OnCloseClick", this, &EngineGuiGeneralDialog::OnCloseClick);
}

void EngineGuiGeneralDialog::SetData(const GeneralDialogData& data) {
    _closeBtn->SetActive(data.hasCloseButton);
    ShowText(*_titleContainer, data.title);
    ShowText(*_messageContainer, data.message);
    // Stays hidden unless `InsertImage` finds the template, so a missing one leaves no empty
    // frame.
    _imageContainer->SetActive(false);
    if (!data.imagePrefabPath.empty()) InsertImage(data.imagePrefabPath);

    // Without this a second `SetData` would add its buttons to those of the first.
    util::TransformExtensions::RemoveAllChildren(*_buttonsLayeout);
    _buttonsContainer->SetActive(!data.buttons.empty());
    // The width is shared out evenly: a row of 600 with two buttons allows each 600 / 2 - 20 =
    // 280. With no buttons the loop, and so the division, never runs.
    const float rowWidth = engine::RectTransform::Of(_buttonsLayeout->gameObject()).rect().size.x;
    for (const DialogButtonData& button : data.buttons) {
        // The first button is recognised by its address, so the loop has to go by reference; a
        // copy would never match. Without a second prefab all buttons use the main one.
        const bool isMain = &button == &data.buttons.front() || !_otherButtonPrefab;
        AddButton(button, isMain ? _buttonPrefab : _otherButtonPrefab,
                  rowWidth / static_cast<float>(data.buttons.size()) - kButtonGap);
    }
}

void EngineGuiGeneralDialog::InsertImage(const std::string& path) {
    engine::Ref<engine::GameObject> image = KernelAssetManager()->GetTemplate(path);
    if (!image) {
        return util::CoreLogger::LogWarning("EngineGuiGeneralDialogController",
                                            fmt::format("InsertImage prefab{} not found", path));
    }
    util::TransformExtensions::RemoveAllChildren(_imageContainer->transform());
    engine::Instantiate(image, {.parent = _imageContainer->transform()});
    _imageContainer->SetActive(true);
}

void EngineGuiGeneralDialog::AddButton(const DialogButtonData& data, engine::Ref<engine::GameObject> prefab,
                                       float mostWidth) {
    engine::Ref<engine::GameObject> button = engine::Instantiate(prefab, {.parent = _buttonsLayeout});
    engine::RectTransform& rect = engine::RectTransform::Of(*button);
    // Only ever narrows: with 280 allowed, a prefab 300 wide becomes 280 and one 200 wide stays
    // 200.
    rect.SetSizeDelta({std::min(rect.sizeDelta().x, mostWidth), rect.sizeDelta().y});
    if (auto caption = button->GetComponentInChildren<engine::Text>()) caption->SetText(data.caption);
    // `data` is copied into the handler, since the tap comes long after the reference passed to
    // `SetData` was needed.
    button->GetComponent<engine::Button>()->onClick +=
        {this, [this, data] {
             // A dialog that is on its way out has had its answer.
             if (GetComponent<AppModalView>()->State() == AppModalView::States::Closing) return;
             data.Dispatch();
             CloseModalView();
         }};
}

}  // namespace glitzway::presentation
