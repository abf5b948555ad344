/*
 * Lets the player pick one account from a list and hands the choice to a callback. ShowPanel opens
 * the panel on the top canvas, then Fill stores the list and callback, preselects an account and
 * builds the cells from a template. The toggles change SelectAccount through OnSelect, and the
 * button or AutoConfirm ends the choice in OnConfirm.
 */
#include "account/AccountInfoListPanel.h"

#include <algorithm>

#include "core/ui/CanvasControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Game {

void AccountInfoListPanel::Awake() {
    if (auto* button = ConfirmButton.Get()) button->onClick.AddListener([this] { OnConfirm(); });
    // The template serves only as the source of copies, so it stays hidden; Fill switches each
    // copy on itself.
    if (auto* cell = CellTemplate.Get()) cell->SetActive(false);
}

void AccountInfoListPanel::ShowPanel(std::vector<AccountInfo> inAccounts, Callback inCallback) {
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas) {
        eng::log::Error("account list: no canvas in the scene; the list cannot open");
        return;
    }
    // The lambda is mutable so that the captured list and callback can be moved on into Fill. When
    // the panel does not open, the callback is not run.
    canvas->ShowPanelAsync<AccountInfoListPanel>(
        Name, [accounts = std::move(inAccounts), callback = std::move(inCallback)](AccountInfoListPanel* panel) mutable {
            if (!panel) {
                eng::log::Error("account list: the panel \"{}\" could not be opened", Name);
                return;
            }
            panel->Fill(std::move(accounts), std::move(callback));
        });
}

void AccountInfoListPanel::Fill(std::vector<AccountInfo> inAccounts, Callback inCallback) {
    _Callback = std::move(inCallback);
    AccountList = std::move(inAccounts);
    SelectAccount.reset();
    // The first account is the default and a saved id found in the list replaces it. With ids 7, 8
    // and 9, a saved 8 selects 8, while a saved 5 leaves 7. An empty list leaves no selection, and
    // OnConfirm then does nothing.
    if (!AccountList.empty()) SelectAccount = AccountList.front();
    const std::string saved = GameControlLogin::SavedID();
    auto match = std::find_if(AccountList.begin(), AccountList.end(), [&](const AccountInfo& a) { return a.id == saved; });
    if (match != AccountList.end()) SelectAccount = *match;

    // Cells of an earlier Fill go first, or a second opening would show both lists.
    for (auto& cell : cells_)
        if (eng::GameObject* object = cell.Get()) eng::Destroy(object);
    cells_.clear();
    eng::GameObject* source = CellTemplate.Get();
    eng::GameObject* parent = Content.Get();
    if (!source || !parent) return;
    for (std::size_t i = 0; i < AccountList.size(); ++i) {
        eng::GameObject* cell = eng::Instantiate(*source, parent);
        if (!cell) continue;
        cell->SetName("Account" + std::to_string(i));
        cell->SetActive(true);
        eng::GameObject* label = cell->FindDescendant("Name");
        if (auto* text = label ? label->GetComponent<eng::ui::Text>() : nullptr)
            text->text = AccountList[i].Name + " Lv." + std::to_string(AccountList[i].Level);
        if (auto* toggle = cell->GetComponent<eng::ui::Toggle>()) {
            // The starting state is set silently and before the listener is added, so building the
            // list does not call OnSelect.
            toggle->SetIsOnWithoutNotify(SelectAccount && SelectAccount->id == AccountList[i].id);
            toggle->onValueChanged.AddListener([this, i](bool on) {
                if (on) OnSelect(i);
            });
        }
        cells_.emplace_back(cell);
    }
    // This comes last because OnConfirm hides the panel and needs the selection and callback
    // already stored.
    if (AutoConfirm && SelectAccount) {
        eng::log::Info("account list: confirming account {}", SelectAccount->id);
        OnConfirm();
    }
}

void AccountInfoListPanel::OnSelect(std::size_t index) {
    if (index >= AccountList.size()) return;
    SelectAccount = AccountList[index];
    // Keeps a single toggle on. The silent setter stops these changes from calling OnSelect again,
    // and clicking the selected toggle off leaves SelectAccount as it was.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        eng::GameObject* cell = cells_[i].Get();
        if (auto* toggle = cell ? cell->GetComponent<eng::ui::Toggle>() : nullptr)
            toggle->SetIsOnWithoutNotify(i == index);
    }
}

void AccountInfoListPanel::OnConfirm() {
    if (!SelectAccount) return;
    // A copy is passed because the callback may open the list again and so replace SelectAccount
    // while it still reads the account.
    const AccountInfo chosen = *SelectAccount;
    gameObject().SetActive(false);
    if (_Callback) _Callback(chosen);
}

} // namespace Game
