/*
 * Offers languages in a recycled list and holds the choice back until it is confirmed. OnEnable
 * rebuilds the list and notes the current choice, a tap changes only _NowLanguages, and OnOK or
 * OnCancel then passes it on or puts the noted one back.
 */
#include "social/ui/ChatLanguageSelectPanel.h"

#include "core/AccountView.h"
#include "core/VersionControlManager.h"
#include "core/ui/LanguageSelectItem.h"
#include "engine/base/Log.h"
#include "social/ui/ChatPanel.h"

namespace Game {

ENG_RECORD_DEFINE(ChatLanguageSelectPanel, ENG_LISTED_FIELDS(GC_CHAT_LANGUAGE_SELECT_PANEL_FIELDS))

void ChatLanguageSelectPanel::ShowPanel() {
    Open(PanelCanvas::Top, nullptr);
}

void ChatLanguageSelectPanel::OnAwake() {
    ListCells(LoopScrollRect.Get(), ItemTemplate.Get(), &ChatLanguageSelectPanel::FillCell);
    Listen(OKButton, &ChatLanguageSelectPanel::OnOK);
    Listen(CancelButton, &ChatLanguageSelectPanel::OnCancel);
}

void ChatLanguageSelectPanel::OnEnable() {
    // Rebuilt at each enabling, so changed switches are picked up; without a switch manager
    // COMPLEX is the only entry.
    _LanguageList = {Languages::COMPLEX};
    const VersionControlManager* switches = ClientServices::Current().Get<AccountView>().Switches();
    for (const auto& [language, id] : VersionControlManager::LanguageVersionMap())
        if (switches && switches->IsVersionActive(id)) _LanguageList.push_back(static_cast<Languages>(language));
    if (LoopScrollRect) {
        LoopScrollRect->SetTotalCount(static_cast<int>(_LanguageList.size()));
        LoopScrollRect->RefillCells();
    }
    _BeforeLanguages = _NowLanguages;
}

void ChatLanguageSelectPanel::FillCell(eng::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(_LanguageList.size())) return;
    auto* item = cell.GetComponent<LanguageSelectItem>();
    if (!item) item = cell.GetComponentInChildren<LanguageSelectItem>(true);
    if (!item) {
        eng::log::Warning("chat language cell {} has no LanguageSelectItem", cell.name());
        return;
    }
    // Cells are reused for other rows, so the callback and the data are both set at each fill.
    item->onClick = Bind(&ChatLanguageSelectPanel::OnLanguageClick);
    item->ChatSetData(static_cast<int>(_LanguageList[static_cast<std::size_t>(index)]),
                      static_cast<int>(_NowLanguages));
}

void ChatLanguageSelectPanel::OnLanguageClick(int inLanguage) {
    _NowLanguages = static_cast<Languages>(inLanguage);
    // The cells received the chosen language when filled, so they need a refresh to move the mark.
    if (LoopScrollRect) LoopScrollRect->RefreshCells();
}

void ChatLanguageSelectPanel::OnOK() {
    // Copied so that the callback does not depend on this panel.
    const Languages chosen = _NowLanguages;
    ChatPanel::ShowPanel([chosen](ChatPanel& chat) {
        // Must be set before RefershMsg, which reads NowLanguage to decide where its lines come
        // from.
        chat.NowLanguage = chosen;
        chat.RefershMsg(true);
    });
    Hide();
}

void ChatLanguageSelectPanel::OnCancel() {
    _NowLanguages = _BeforeLanguages;
    Hide();
}

} // namespace Game
