/*
 * Drives the role preview and its arrows. Every change of role ends in SetData, which builds a
 * fresh record from the character row, refreshes the preview by id and then tells the role
 * screen's callback. ChangeRole picks the neighbour in the manager's order, and afterwards adjusts
 * the role screen's buttons by ownership.
 */
#include "roles/ui/RolePreviewPanel.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "roles/RoleManager.h"
#include "roles/ui/RoleImagePreviewPanel.h"
#include "roles/ui/RoleUIControl.h"

namespace Game {

void RolePreviewPanel::OnAwake() {
    Listen(LeftButton, &RolePreviewPanel::OnLeft);
    Listen(RightButton, &RolePreviewPanel::OnRight);
    Listen(Role2DPreviewButton, &RolePreviewPanel::OnRole2DPreview);
}

void RolePreviewPanel::SetData(const std::string& inRoleID) {
    const auto row = CharacterStaticData::GetStaticData(inRoleID);
    if (!row) {
        eng::log::Warning("RolePreviewPanel: no character row \"{}\"; the preview stays as it is", inRoleID);
        return;
    }
    // Id and record are replaced together, and only once the row is found, so they always describe
    // the same role. The callback comes last and sees the panel already updated.
    _RoleID = inRoleID;
    _RoleData = std::make_shared<Game::RoleData>(row);
    RefreshUI();
    if (onChangeRole) onChangeRole(_RoleData);
}

void RolePreviewPanel::RefreshUI() {
    if (Game::RolePreviewUI* ui = RolePreviewUI.Get()) ui->SetData(_RoleID);
}

void RolePreviewPanel::ChangeRole(bool isRight) {
    RoleManager* roles = Manager<RoleManager>();
    if (!roles) return;
    // Fetched again on every step, so the neighbour is sought in the current order rather than in
    // one kept from an earlier press.
    _SortRoleDatat = roles->SortRoleList(true);
    if (_SortRoleDatat.empty()) return;
    // With A, B, C in the list, right from C wraps to A; an unlisted role goes to A on the right
    // and to C on the left.
    const bool listed = std::any_of(_SortRoleDatat.begin(), _SortRoleDatat.end(),
                                    [&](const auto& role) { return role && role->StaticID == _RoleID; });
    // A role outside the list steps onto the list's first role going right and its last going left.
    const auto next = listed ? RoleManager::NeighbourRole(_SortRoleDatat, _RoleID, isRight ? 1 : -1)
                             : (isRight ? _SortRoleDatat.front() : _SortRoleDatat.back());
    if (!next) return;
    SetData(next->StaticID);
    const AccountData* account = AccountRecord();
    // Looked up by id in the account, since the preview's own record is new and says nothing about
    // ownership.
    const bool owned = account && account->RoleMap.count(next->StaticID) > 0;
    if (CanvasControl* canvas = CanvasControl::Instance()) {
        // Captures only the flag, by value, because the callback may run after this function has
        // returned.
        canvas->GetPanelAsync<RoleUIControl>(RoleUIControl::Name, false, [owned](RoleUIControl* screen) {
            if (screen) screen->PreviewShowHideLeftButton(owned);
        });
    }
}

void RolePreviewPanel::OnRole2DPreview() {
    // The id is copied into the callback, so the picture is the one for the role shown at the tap,
    // even if the arrows move on before the panel opens.
    RoleImagePreviewPanel::Open(PanelCanvas::Top, [id = _RoleID](RoleImagePreviewPanel& picture) {
        picture.gameObject().SetActive(true);
        picture.SetData(id);
    });
}

ENG_RECORD_DEFINE(RolePreviewPanel, ENG_LISTED_FIELDS(GC_ROLE_PREVIEW_PANEL_FIELDS))

} // namespace Game
