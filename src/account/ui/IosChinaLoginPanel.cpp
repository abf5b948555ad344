/*
 * Builds a region box from its template, keeps the current choice in IsChina and reports it when
 * OK is pressed. The two region buttons just move the choice; nothing is reported until OK. Each
 * call of ShowIosChinaLoginPanel makes a new object, which OK destroys.
 */
#include "account/ui/IosChinaLoginPanel.h"

#include <utility>

#include "core/ui/CanvasControl.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Listen.h"

namespace Game {

void IosChinaLoginPanel::OnAwake() {
    Listen(ChinaButton, &IosChinaLoginPanel::OnChinaServer);
    Listen(GlobalButton, &IosChinaLoginPanel::OnGlobalServer);
    Listen(OKButton, &IosChinaLoginPanel::OnOKButtonClick);
}

IosChinaLoginPanel* IosChinaLoginPanel::ShowIosChinaLoginPanel(std::function<void(bool)> callback) {
    eng::GameObject* parent = nullptr;
    if (CanvasControl* top = CanvasControl::TopCanva())
        parent = &top->gameObject();
    else if (auto* canvas = eng::Engine::Current().FindObjectOfType<eng::ui::Canvas>())
        parent = &canvas->gameObject();
    if (!parent) {
        eng::log::Error("server region: no canvas in the scene; the box cannot open");
        return nullptr;
    }
    eng::GameObject* object = UiAssetLoader::InstantiateUnder(Name, parent);
    auto* panel = object ? object->GetComponent<IosChinaLoginPanel>() : nullptr;
    // An object may have been made even though the component is absent, so it is destroyed here
    // and does not stay on the canvas.
    if (!panel) {
        eng::log::Error("server region: the template \"{}\" has no IosChinaLoginPanel", Name);
        if (object) eng::Destroy(object);
        return nullptr;
    }
    object->SetAsLastSibling();
    // Sets IsChina and both marks together, so the box does not depend on which marks the template
    // leaves active.
    panel->Select(true);
    panel->Callback = std::move(callback);
    return panel;
}

void IosChinaLoginPanel::Select(bool china) {
    IsChina = china;
    if (auto* mark = ChinaSelect.Get()) mark->SetActive(china);
    if (auto* mark = GlobalSelect.Get()) mark->SetActive(!china);
}

void IosChinaLoginPanel::OnChinaServer() {
    Select(true);
}

void IosChinaLoginPanel::OnGlobalServer() {
    Select(false);
}

void IosChinaLoginPanel::OnOKButtonClick() {
    if (Callback) {
        // The member is emptied before the call, so a second press during the callback finds
        // nothing to call. The explicit nullptr is needed because a moved-from std::function has
        // an unspecified state.
        auto callback = std::move(Callback);
        Callback = nullptr;
        callback(IsChina);
    }
    eng::Destroy(&gameObject());
}

ENG_RECORD_DEFINE(IosChinaLoginPanel, ENG_LISTED_FIELDS(GC_IOS_CHINA_LOGIN_PANEL_FIELDS))

} // namespace Game
