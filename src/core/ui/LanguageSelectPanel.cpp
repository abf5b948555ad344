/*
 * Carries the language choice from opening to confirmation. OnEnable settles the starting
 * language, rebuilds the list of switched-on languages and refills the recycling list, which gets
 * its cells filled through FillCell. A press returns through the cell's onClick to OnItemClick,
 * and the choice stays in _NowLanguages until OnOK hands it on. The default LoginReturn methods
 * are defined here too.
 */
#include "core/ui/LanguageSelectPanel.h"

#include "core/AccountView.h"
#include "core/ClientObjectView.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/VersionControlManager.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LanguageSelectItem.h"
#include "core/ui/LoginReturn.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Listen.h"
#include "engine/ui/ScrollRect.h"

namespace Game {

void LoginReturn::Default::SetLoginReEnter() {
    eng::log::Warning("no login screen is installed to take the re-entry request");
}

void LoginReturn::Default::BackToLogin() {
    if (eng::Engine* engine = eng::Engine::TryCurrent()) engine->LoadSceneAsync("login");
}

void LanguageSelectPanel::OnAwake() {
    Listen(OKButton, &LanguageSelectPanel::OnOK);
    Listen(CancelButton, &LanguageSelectPanel::OnCancel);
    ListCells(LoopScrollRect.Get(), ItemTemplate.Get());
}

void LanguageSelectPanel::OnEnable() {
    const int stored = ClientServices::Current().Get<ClientObjectView>().NowLanguage();
    // AllLanguages is accepted separately because it has no native name. Any other number without
    // a name falls back: a stored 42 becomes ENG, while 99 is kept.
    if (!LanguageSelectItem::NativeName(stored).empty() || stored == LanguageSelectItem::AllLanguages) {
        _NowLanguages = stored;
    } else {
        eng::log::Warning("stored language {} is not a language; the panel starts from ENG", stored);
        _NowLanguages = MiscSetting::ENG;
    }

    // OnEnable runs at every opening but the filler is bound only once. It has to be in place
    // before RefillCells below.
    if (LoopScrollRect && !cellFillerSet_) {
        LoopScrollRect->fill = Bind(&LanguageSelectPanel::FillCell);
        cellFillerSet_ = true;
    }

    // Emptied first, or every reopening would append the same languages again.
    _LanguageList.clear();
    const VersionControlManager* switches = ClientServices::Current().Get<AccountView>().Switches();
    for (const auto& [language, id] : VersionControlManager::LanguageVersionMap()) {
        // Without switches no language passes, and the list is shown with a count of 0.
        if (switches && switches->IsVersionActive(id)) {
            _LanguageList.push_back(language);
        }
    }

    if (LoopScrollRect) {
        LoopScrollRect->SetTotalCount(static_cast<int>(_LanguageList.size()));
        LoopScrollRect->RefillCells();
    }
}

void LanguageSelectPanel::FillCell(eng::GameObject& cell, int index) {
    // An index outside the list leaves the cell untouched: with three languages only 0 to 2 are
    // filled.
    if (index < 0 || index >= static_cast<int>(_LanguageList.size())) {
        return;
    }
    auto* item = cell.GetComponent<LanguageSelectItem>();
    if (!item) {
        item = cell.GetComponentInChildren<LanguageSelectItem>(true);
    }
    if (!item) {
        eng::log::Warning("language list cell {} has no LanguageSelectItem", cell.name());
        return;
    }
    // Callback and data are set together at each fill, so a reused cell carries nothing over from
    // its earlier language.
    item->onClick = Bind(&LanguageSelectPanel::OnItemClick);
    item->SetData(_LanguageList[static_cast<std::size_t>(index)], _NowLanguages);
}

void LanguageSelectPanel::OnItemClick(int inLanguage) {
    // Assigned before the refresh, because FillCell compares each language with this value to
    // place the check mark.
    _NowLanguages = inLanguage;
    if (LoopScrollRect) {
        LoopScrollRect->RefreshCells();
    }
}

void LanguageSelectPanel::ShowSettingPanel() {
    Open(PanelCanvas::Main, nullptr);
}

void LanguageSelectPanel::OnOK() {
    LoginReturn& route = ClientServices::Current().Get<LoginReturn>();
    // The change runs on the persistent client object, so it outlives this panel and the scene change.
    ClientServices::Current().Get<ClientObjectView>().ChangeLanguage(_NowLanguages);
    gameObject().SetActive(false);
    route.SetLoginReEnter();
    route.BackToLogin();
}

void LanguageSelectPanel::OnCancel() {
    gameObject().SetActive(false);
}

ENG_RECORD_DEFINE(LanguageSelectPanel, ENG_LISTED_FIELDS(GC_LANGUAGE_SELECT_PANEL_FIELDS))

} // namespace Game
