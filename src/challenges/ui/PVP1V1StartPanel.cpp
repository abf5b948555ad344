/*
 * Fills a pre-fight banner with both players' names and role pictures when it wakes, taking the
 * own side from the account record and the current level and the other side from the room's member
 * map. The static calls look the panel up on the main canvas by name and do nothing, or answer
 * false, when it is not there. Closing only sets a flag and fires an animation trigger; hiding the
 * object is a separate call.
 */
#include "challenges/ui/PVP1V1StartPanel.h"

#include <optional>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/widgets/WidgetServices.h"
#include "engine/anim/Animator.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/NetPlayerInfo.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(PVP1V1StartPanel, ENG_FIELD(MyRoles), ENG_FIELD(EnemyRoles),
                  ENG_LISTED_FIELDS(GC_PVP1V1_START_PANEL_FIELDS))

namespace {

PVP1V1StartPanel* LoadedStartPanel() {
    CanvasControl* canvas = panel_detail::CanvasFor(PanelCanvas::Main, PVP1V1StartPanel::Name);
    return canvas ? dynamic_cast<PVP1V1StartPanel*>(canvas->FindPanel(PVP1V1StartPanel::Name)) : nullptr;
}

} // namespace

void PVP1V1StartPanel::ShowPanel(std::function<void(PVP1V1StartPanel*)> inCallback) {
    OpenOrNull(PanelCanvas::Main, [callback = std::move(inCallback)](PVP1V1StartPanel* panel) {
        // Cleared before the callback runs, so a callback that calls Close keeps the flag it sets.
        if (panel) panel->IsClosing = false;
        if (callback) callback(panel);
    });
}

void PVP1V1StartPanel::HidePanel() {
    if (PVP1V1StartPanel* panel = LoadedStartPanel(); panel && panel->gameObject().activeSelf()) panel->Hide();
}

// Tests the whole parent chain, while HidePanel tests the panel's own switch: under an inactive
// parent this is false, yet HidePanel still hides the panel.
bool PVP1V1StartPanel::IsShow() {
    const PVP1V1StartPanel* panel = LoadedStartPanel();
    return panel && panel->gameObject().activeInHierarchy();
}

void PVP1V1StartPanel::OnAwake() {
    const AccountData* data = AccountRecord();
    const auto& own = data ? data->Info : nullptr;
    if (MyName && own) MyName->text = own->Name;
    const std::string ownId = RoomControl::NetID();
    if (const RoomControl* room = RoomNetworkManager::GetRoomControl(); room && room->NetPlayerInfoMap)
        for (const auto& [id, member] : *room->NetPlayerInfoMap) {
            // The map holds the player too, so the own id is skipped; what remains is shown as the
            // opponent.
            if (id == ownId || !member) continue;
            if (EnemyName) EnemyName->text = member->Name;
            ShowRoles(EnemyRoles, member->RoleIDs);
        }
    std::vector<std::string> roles;
    if (const auto level = ClientServices::Current().Get<StageEntry>().CurrentLevel()) {
        for (const auto* list : {&level->Roles, &level->Helpers})
            for (const auto& role : *list)
                if (role && role->RoleData) roles.push_back(role->RoleData->StaticID);
    }
    // Roles come before helpers in the picture order. Without a current level the list is empty,
    // which hides the own pictures.
    ShowRoles(MyRoles, roles);
}

void PVP1V1StartPanel::ShowRoles(const std::vector<eng::Ref<eng::ui::Image>>& inImages,
                                 const std::vector<std::string>& inIDs) {
    for (std::size_t k = 0; k < inImages.size(); ++k) {
        eng::ui::Image* image = inImages[k].Get();
        if (!image) continue;
        // With three images and two ids, k = 2 has no id, so row is null and the third image is
        // hidden.
        const auto row = k < inIDs.size() ? CharacterStaticData::GetStaticData(inIDs[k]) : nullptr;
        image->gameObject().SetActive(row != nullptr);
        if (!row) continue;
        eng::Ref<eng::ui::Image> target(image);
        ClientServices::Current().Get<SpriteLoader>().Load(row->Image, [target](std::optional<std::string> sprite) {
            // The load may finish after the image is gone, so the callback resolves its reference
            // again instead of using the raw pointer.
            eng::ui::Image* shown = target.Get();
            if (!shown) return;
            if (sprite)
                shown->sprite = *sprite;
            else
                shown->gameObject().SetActive(false);
        });
    }
}

void PVP1V1StartPanel::Close() {
    IsClosing = true;
    if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetTrigger(CloseTrigger);
}

} // namespace Game
