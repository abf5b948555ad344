#include "core/ui/Panel.h"

#include <memory>
#include <unordered_set>

#include "core/ClientObjectView.h"
#include "core/ClientServices.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/ScreenModel.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"

namespace Game::panel_detail {

namespace {

// The manager types (and the model itself, under its own key) whose absence this set of services has logged.
struct ReportedMissing {
    std::unordered_set<const void*> keys;
};

void ReportMissingOnce(const void* key, std::string_view screen, std::string_view what) {
    ClientServices& services = ClientServices::Current();
    auto& reported = services.Own<ReportedMissing>([] { return ReportedMissing{}; }).keys;
    if (!reported.insert(key).second) return;
    // A screen still asking after a logout, or one opened without an account model: the screen answers as it
    // does without the manager (closed or empty).
    eng::log::Error("{} {} ({}: no account model, or it built none)", screen, MissingManagerText, what);
}

} // namespace

void* FindManager(const void* key, const std::type_info& type, std::string_view screen) {
    void* found = ClientServices::Current().Get<ScreenModel>().Manager(key);
    if (!found) ReportMissingOnce(key, screen, eng::DemangledName(type));
    return found;
}

AccountManager* FindModel(std::string_view screen) {
    AccountManager* model = ClientServices::Current().Get<ScreenModel>().Model();
    if (!model) ReportMissingOnce(TypeKey<AccountManager>(), screen, "the account model");
    return model;
}

AccountData* FindAccount() {
    return ClientServices::Current().Get<ScreenModel>().Account();
}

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
