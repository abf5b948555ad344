/*
 * Flattens a summon's odds into one list of title, header and drop rows, which the recycling list
 * then draws by index. ShowPanel or GetPanel supplies the panel, and the caller fills it through
 * SetData. DropInfoList backs the visible cells, so the list must be refilled whenever it changes.
 */
#include "shops/ui/DropListPanel.h"

#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "engine/base/Log.h"
#include "shops/data/SummonProStaticData.h"
#include "shops/ui/NewStoreDropInfoUIControl.h"

namespace Game {

void DropListPanel::OnAwake() {
    Listen(CloseButton, &DropListPanel::OnClose);
    ListCells(DropListScroll.Get(), CellTemplate.Get(), &DropListPanel::DisplayDropItem);
}

void DropListPanel::ShowPanel(std::function<void(DropListPanel*)> callback) {
    OpenOrNull(PanelCanvas::Main, [callback = std::move(callback)](DropListPanel* panel) {
        // The history entry is added before the callback runs, so the caller receives a panel that
        // is already on it.
        if (panel) ClientServices::Current().Get<LobbyLinks>().AddOverlay(panel->gameObject());
        if (callback) callback(panel);
    });
}

void DropListPanel::GetPanel(std::function<void(DropListPanel*)> callback) {
    CanvasControl* canvas = panel_detail::CanvasFor(PanelCanvas::Main, Name);
    if (!canvas) {
        if (callback) callback(nullptr);
        return;
    }
    canvas->GetPanelAsync<DropListPanel>(Name, std::move(callback));
}

void DropListPanel::SetData(const std::string& inSummonID) {
    DropInfoList.clear();
    static constexpr const char* kSections[3] = {"1", "2", "3"};
    for (int section = 0; section < 3; ++section) {
        auto rows = SummonProStaticData::UIShowDropRateList(inSummonID, kSections[section]);
        // A section without rows gets no title or header either. Sections of 2, 0 and 3 rows give
        // 4 + 0 + 5 = 9 entries.
        if (rows.empty()) continue;
        NewStoreDropInfo title;
        title.Type = NewStoreDropInfo::TitleType;
        title.Name = LocalizationText::Get(SectionTitleKeys[section]);
        DropInfoList.push_back(std::move(title));
        NewStoreDropInfo header;
        header.Type = NewStoreDropInfo::HeaderType;
        DropInfoList.push_back(std::move(header));
        for (auto& row : rows)
            DropInfoList.push_back(std::move(row));
    }
    eng::log::Debug("odds list: {} rows", DropInfoList.size());
    if (eng::ui::RecyclingList* list = DropListScroll.Get()) {
        // The count is set before the refill, so cells are requested against the new rows.
        list->SetTotalCount(static_cast<int>(DropInfoList.size()));
        list->RefillCells(0);
    }
}

void DropListPanel::DisplayDropItem(eng::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(DropInfoList.size())) return;
    if (auto* row = cell.GetComponent<NewStoreDropInfoUIControl>()) row->SetNewStoreDropInfo(DropInfoList[index]);
}

void DropListPanel::OnClose() {
    LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>();
    // A panel had through GetPanel was not put on the history by it, so the top entry goes only if
    // it is this panel; otherwise another panel's entry would be removed. Hiding happens either
    // way.
    if (lobby.TopPanel() == &gameObject()) lobby.RemoveTop();
    Hide();
}

void DropListPanel::OnDisable() {
    // Only the panel's own hiding: a scene or canvas going away takes the panel with it and runs nothing.
    if (onDisable && !gameObject().activeSelf()) onDisable();
}

ENG_RECORD_DEFINE(DropListPanel, ENG_LISTED_FIELDS(GC_DROP_LIST_PANEL_FIELDS))

} // namespace Game
