#pragma once

#include <string>
#include <string_view>

#include "engine/scene/messages.h"
#include "engine/ui/widgets/selectable.h"

namespace glitzway::engine {

class Text;

/// One line that the player types, adding to and erasing from its end. A tap gives it the keyboard; Return, a press
/// elsewhere or hiding it ends the editing.
class InputField : public Selectable {
public:
    void Describe(Fields& fields) override;
    void Awake() override { Show(); }
    void OnDisable() override;
    void Update() override;

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);
    bool isFocused() const { return _isFocused; }
    void Focus();

    void OnPointer(EventTriggerType type, const PointerEventData& pointer) override;

    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onEndEdit;

private:
    void OnTapped() override { Focus(); }
    void Type(std::string_view typed);
    void EndEditing();
    void Show();

    std::string _text;
    Ref<Text> _label;
    /// Shown while the field is empty and idle.
    Ref<GameObject> _placeholder;
    /// Zero for none.
    int _characterLimit = 0;
    bool _isFocused = false;
    int _lastPressFrame = -1;
};

}  // namespace glitzway::engine
