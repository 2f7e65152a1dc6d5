#pragma once

#include "presentation/dialogs/general_dialog_data.h"
#include "presentation/modals/app_modal_handle.h"
#include "presentation/modals/base_modal_view.h"

namespace glitzway::presentation {

/// The general dialog's view. It leaves the back key to others, and works before the contexts exist, so that start-up
/// can ask a question.
class EngineGuiGeneralDialog : public BaseModalView, public IModalDataReceiver<GeneralDialogData> {
public:
    void Describe(engine::Fields& fields) override;
    void SetData(const GeneralDialogData& data) override;

private:
    void SubscribeToBackButtonEvent() override {}
    void UnSubscribeFromBackButtonEvent() override {}
    void OnCloseClick() { CloseModalView(); }
    void InsertImage(const std::string& path);
    void AddButton(const DialogButtonData& data, engine::Ref<engine::GameObject> prefab, float mostWidth);

    engine::Ref<engine::GameObject> _closeBtn;
    engine::Ref<engine::GameObject> _titleContainer;
    engine::Ref<engine::GameObject> _messageContainer;
    engine::Ref<engine::GameObject> _imageContainer;
    engine::Ref<engine::GameObject> _buttonsContainer;
    engine::Ref<engine::Transform> _buttonsLayeout;
    engine::Ref<engine::GameObject> _buttonPrefab;
    /// For the buttons after the first, if they are to look different.
    engine::Ref<engine::GameObject> _otherButtonPrefab;
};

}  // namespace glitzway::presentation
