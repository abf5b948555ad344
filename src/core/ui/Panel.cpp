#include "core/ui/Panel.h"

#include "core/ClientObjectView.h"
#include "core/ClientServices.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"

namespace Game::panel_detail {

CanvasControl* CanvasFor(PanelCanvas where, std::string_view templateName) {
    CanvasControl* canvas = nullptr;
    switch (where) {
    case PanelCanvas::Main:
        canvas = CanvasControl::Instance();
        break;
    case PanelCanvas::Top:
        canvas = CanvasControl::TopCanva();
        break;
    case PanelCanvas::MainAtLogin: {
        const bool login = ClientServices::Current().Get<ClientObjectView>().InLoginState();
        canvas = login ? CanvasControl::Instance() : CanvasControl::TopCanva();
        break;
    }
    }
    if (!canvas) canvas = CanvasControl::TopCanva();
    if (!canvas) eng::log::Error("\"{}\": no canvas in the scene; the panel cannot open", templateName);
    return canvas;
}

void ReportNotOpened(std::string_view templateName) {
    eng::log::Error("the panel \"{}\" could not be opened", templateName);
}

void PrepareList(eng::ui::RecyclingList* list, eng::GameObject* cellTemplate,
                 std::function<void(eng::GameObject&, int)> fill) {
    // The template stays hidden: the list clones it for each visible cell.
    if (cellTemplate) cellTemplate->SetActive(false);
    if (!list) return;
    // The list may wake after the panel; it needs its scroll view before the first fill.
    if (!list->scrollRect) list->scrollRect.Reset(list->gameObject().GetComponent<eng::ui::ScrollRect>());
    if (cellTemplate && !list->cellTemplate) list->cellTemplate.Reset(cellTemplate);
    if (fill) list->fill = std::move(fill);
}

void AskYesNo(const std::string& title, const std::string& content, std::function<void()> onYes) {
    MessageBoxControl::CheckMessage(title, content, [onYes = std::move(onYes)](MessageBoxControl::eMessageBoxResult a) {
        if (a == MessageBoxControl::eMessageBoxResult::Yes && onYes) onYes();
    });
}

} // namespace Game::panel_detail
