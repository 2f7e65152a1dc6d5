/*
 * Opens a sheet from a template, keeps the caller's callback with it, and closes it on the first
 * choice, whether from a button or the back key.
 */
#include "standin/device/system_sheet.h"

#include "engine/resources/resources.h"
#include "engine/ui/text/text.h"

namespace glitzway::standin {

using namespace engine;

Ref<SystemSheet> SystemSheet::Open(std::string_view templateName, Delegate<std::string> chosen) {
    const Ref<GameObject> object = Instantiate(Resources::LoadTemplate(templateName));
    // Lets the sheet, and the answer its caller waits for, outlive a change of scene.
    object->SetPersistent(true);
    const Ref<SystemSheet> sheet = object->GetComponent<SystemSheet>();
    sheet->_chosen = std::move(chosen);
    return sheet;
}

bool SystemSheet::CancelOpenSheet() {
    const std::vector<Ref<SystemSheet>> sheets = FindObjectsOfType<SystemSheet>();
    // Goes through the virtual `Choose`, so a subclass may turn the cancel into another choice.
    if (!sheets.empty()) sheets.back()->Choose(kCancel);
    return !sheets.empty();
}

void SystemSheet::Describe(Fields& fields) {
    fields.Handler("Choose", this, &SystemSheet::Choose);
}

void SystemSheet::SetText(std::string_view label, const std::string& text) {
    for (const Ref<Text>& candidate : gameObject().GetComponentsInChildren<Text>()) {
        // There is no early exit: if several labels share the name, each gets the text, and an
        // unknown name changes nothing.
        if (candidate->gameObject().name() == label) candidate->SetText(text);
    }
}

void SystemSheet::Choose(const std::string& choice) {
    DestroyImmediate(Ref(gameObject()));
    std::exchange(_chosen, {})(choice);
}

}  // namespace glitzway::standin
