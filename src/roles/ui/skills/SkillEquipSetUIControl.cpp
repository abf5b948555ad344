/*
 * Runs a role's skill page around two pieces of state: CharacterGenre, the id of the shown role,
 * and IsShowSkillView, which tells whether the looping skill view is on. Changes of role set the
 * id and call Refresh, which looks the role up again and refills the rows. The information panel
 * is created on demand and reports back through callbacks, while Update applies the view flag to
 * arrows, floor and camera in each frame. A level-up goes from the panel to SkillManager, and its
 * reply refreshes the page before the panel is opened again.
 */
#include "roles/ui/skills/SkillEquipSetUIControl.h"

#include <algorithm>
#include <cstdint>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/data/SkillData.h"
#include "combat/data/SkillDataList.h"
#include "combat/data/SkillLevelGroupStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FightValueUpMessageUI.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/LobbyFloorControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "items/ItemIconControl.h"
#include "presentation/LobbyCameraControl.h"
#include "presentation/LobbyCharacterControl.h"
#include "roles/RoleManager.h"
#include "roles/SkillManager.h"
#include "roles/data/SkillUpgradeStaticData.h"
#include "roles/ui/RoleScreenParts.h"
#include "roles/ui/RoleUIControl.h"

namespace Game {

namespace {
using CameraMode = LobbyCameraControl::ECameraMode;
using role_screen::Viewer;

void ShowAll(const std::vector<eng::Ref<eng::GameObject>>& objects, bool shown) {
    for (const auto& object : objects)
        if (object) object->SetActive(shown);
}
} // namespace

void SkillEquipSetUIControl::ShowPanel(const std::string& roleId,
                                       std::function<void(SkillEquipSetUIControl*)> callback) {
    Open(
        PanelCanvas::Main,
        [roleId, callback](SkillEquipSetUIControl& panel) {
            ClientServices::Current().Get<LobbyLinks>().ShowPanel(panel.gameObject(), true);
            // Forced, because the panel may still hold this same id from an earlier opening, and
            // Show would then return without refreshing.
            panel.Show(roleId, true);
            // The stored action opens the page again for the role id captured here. Its finish
            // also runs when opening fails, since the failure branch below calls the callback with
            // null.
            ClientServices::Current().Get<LobbyLinks>().ReopenActions().emplace_back(
                [roleId](std::function<void()> finish) {
                    ShowPanel(roleId, [finish](SkillEquipSetUIControl*) {
                        if (finish) finish();
                    });
                });
            if (callback) callback(&panel);
        },
        [callback] {
            if (callback) callback(nullptr);
        });
}

void SkillEquipSetUIControl::OnAwake() {
    // The listeners keep a handle from Self() and resolve it at the tap, so a tap that comes after
    // the page is gone does nothing.
    if (LeftArrow)
        LeftArrow->onClick.AddListener([self = Self()] {
            if (auto* page = self.Get()) page->OnChangeRole(false);
        });
    if (RightArrow)
        RightArrow->onClick.AddListener([self = Self()] {
            if (auto* page = self.Get()) page->OnChangeRole(true);
        });
    Listen(SkillViewCloseButton, &SkillEquipSetUIControl::OnCloseSkillView);
    Listen(SkillViewInfoButton, &SkillEquipSetUIControl::OnClickSkillViewInfo);
    for (const auto& row : SkillSetupInfoUIs) {
        if (!row) continue;
        // Each row's listeners capture their own handle to it, so the tap reaches the row it
        // belongs to and not the last one of the loop.
        eng::Ref<SkillSetupInfoUI> held(row.Get());
        if (row->InfoButton)
            row->InfoButton->onClick.AddListener([self = Self(), held] {
                if (auto* page = self.Get()) page->OnShowInfo(held.Get());
            });
        if (row->ViewButton)
            row->ViewButton->onClick.AddListener([self = Self(), held] {
                if (auto* page = self.Get()) page->OnSkillView(held.Get());
            });
    }
}

void SkillEquipSetUIControl::OnEnable() {
    if (SkillInfoUIControl) SkillInfoUIControl->gameObject().SetActive(false);
    Refresh();
}

void SkillEquipSetUIControl::OnDisable() {
    // Ends the view with the page. Otherwise IsShowSkillView would still be set at the next
    // opening and the widget lists would stay swapped.
    OnCloseSkillView();
}

std::shared_ptr<RoleData> SkillEquipSetUIControl::NowRoleData() const {
    const AccountData* account = AccountRecord();
    return account ? account->GetRoleDataByID(CharacterGenre) : nullptr;
}

void SkillEquipSetUIControl::Show(const std::string& roleId, bool force) {
    // Comes before the early return, so an unforced call for the role already shown still ends a
    // running view.
    if (IsShowSkillView) OnCloseSkillView();
    if (!force && roleId == CharacterGenre) return;
    CharacterGenre = roleId;
    Refresh();
}

void SkillEquipSetUIControl::ShowRoleModel() {
    const auto role = NowRoleData();
    // The camera mode follows IsShowSkillView, so code that leaves or enters the view has to set
    // the flag before it calls this.
    if (LobbyCharacterControl* viewer = Viewer(); viewer && role)
        viewer->ChangeCharacter(role->CharacterStaticData(), IsShowSkillView ? CameraMode::Skill : CameraMode::Equip,
                                "");
}

void SkillEquipSetUIControl::Refresh() {
    const auto role = NowRoleData();
    // An id that the account does not hold leaves the page as it was, with the previous role's
    // texts and rows.
    if (!role) return;
    SkillManager* skillManager = Manager<SkillManager>();
    if (!skillManager) return;
    const AccountData* account = AccountRecord();
    GameControl* client = GameControl::Existing();
    // Paired with OnEndTime at the end of the method. The early returns stand above this line, and
    // one added below it would leave the timing open.
    if (client) client->OnStartTime("Skill.Refresh");
    ShowRoleModel();
    // Has to stay ahead of the row loop, which hands MaterialItemMap to every row it fills.
    skillManager->InitMaterialItem();
    if (const auto character = role->CharacterStaticData()) {
        if (TitleText) TitleText->text = character->CHAR_NAME();
        ItemIconControl::GetIconSrpite(character->Icon, TopRoleIcon.Get());
        if (ElemIcon) ElemIcon->sprite = MiscSetting::Instance().GetElementIcon(character->Element);
    }
    // The account needs no null test here: NowRoleData returns a role only when there is an
    // account record.
    const auto skills = account->Skills ? account->Skills->GetUsedSkills(role->StaticID)
                                        : std::vector<std::shared_ptr<Game::SkillData>>{};
    // Stops at the shorter list: five rows and three skills fill rows 0 to 2, and three rows with
    // five skills show the first three.
    for (std::size_t i = 0; i < SkillSetupInfoUIs.size() && i < skills.size(); ++i)
        if (SkillSetupInfoUIs[i])
            SkillSetupInfoUIs[i]->SetData(role, skills[i], nullptr, nullptr, skillManager->MaterialItemMap, 0);
    // A refresh closes the information panel, so a caller that wants it open must call OnShowInfo
    // after Refresh, as OnLevelUpReply does.
    if (SkillInfoUIControl) SkillInfoUIControl->gameObject().SetActive(false);
    if (client) client->OnEndTime("Skill.Refresh");
}

// Returns the panel made earlier, or builds it under SkillInfoParent after clearing what the
// parent holds. The result is null without a parent, without a template path, when loading fails
// or when the made object lacks the component, so callers have to test it. A failed attempt is not
// remembered, and the next call tries again.
Game::SkillInfoUIControl* SkillEquipSetUIControl::EnsureInfoPanel() {
    if (SkillInfoUIControl) return SkillInfoUIControl.Get();
    if (!SkillInfoParent || SkillInfoUIPrefab.empty()) return nullptr;
    for (eng::GameObject* child : SkillInfoParent->Children())
        eng::Destroy(child);
    const auto source = UiAssetLoader::LoadTemplate(SkillInfoUIPrefab);
    eng::GameObject* made = source ? UiAssetLoader::InstantiateObject(*source, SkillInfoParent.Get()) : nullptr;
    if (!made) return nullptr;
    made->SetAsLastSibling();
    SkillInfoUIControl.Reset(made->GetComponent<Game::SkillInfoUIControl>());
    return SkillInfoUIControl.Get();
}

void SkillEquipSetUIControl::OnShowInfo(SkillSetupInfoUI* row) {
    if (row) OnShowInfo(row->SkillData());
}

void SkillEquipSetUIControl::OnShowInfo(const std::shared_ptr<Game::SkillData>& skill) {
    Game::SkillInfoUIControl* panel = EnsureInfoPanel();
    if (!panel) return;
    // A null skill is passed on as well: the panel's SetData then hides the panel, and the method
    // stops at the test further down.
    panel->SetData(TopRoleIcon ? TopRoleIcon->sprite : std::string(), skill, NowRoleData());
    panel->onLevelUp = Bind(&SkillEquipSetUIControl::OnLevelUp);
    // A lambda rather than Bind, as OnSkillView is overloaded and this picks the version that
    // takes a skill.
    panel->onSkillView = [self = Self()](std::shared_ptr<Game::SkillData> viewed) {
        if (auto* page = self.Get()) page->OnSkillView(viewed);
    };
    panel->onDisable = Bind(&SkillEquipSetUIControl::OnHideInfo);
    // Closed before the panel is activated, so the view's widgets are put back and the casting
    // loop is stopped while the information is read.
    if (IsShowSkillView) OnCloseSkillView();
    if (!skill) return;
    panel->gameObject().SetActive(true);
    // The model stays hidden while the panel is open. The panel's onDisable leads to OnHideInfo,
    // which brings the model back.
    if (LobbyCharacterControl* viewer = Viewer()) viewer->HideCharacter();
}

void SkillEquipSetUIControl::OnHideInfo() {
    ShowRoleModel();
}

void SkillEquipSetUIControl::OnSkillView(SkillSetupInfoUI* row) {
    if (row) OnSkillView(row->SkillData());
}

void SkillEquipSetUIControl::OnSkillView(const std::shared_ptr<Game::SkillData>& skill) {
    if (!skill) return;
    IsShowSkillView = true;
    if (Game::SkillInfoUIControl* panel = EnsureInfoPanel()) {
        // Filled for the view's information button, then put away: its disable would show the model again.
        panel->onDisable = nullptr;
        panel->SetData(TopRoleIcon ? TopRoleIcon->sprite : std::string(), skill, NowRoleData());
        panel->gameObject().SetActive(false);
        // Bound again only after the hide. Left empty, it would keep the model from returning the
        // next time the panel is closed.
        panel->onDisable = Bind(&SkillEquipSetUIControl::OnHideInfo);
    }
    ShowAll(SkillViewShowList, true);
    ShowAll(SkillViewHideList, false);
    if (onSkillView) onSkillView();
    // The casting loop never ends by itself, so without this a second view would leave two loops
    // casting on the same model.
    StopAllCoroutines();
    _ViewSkill = skill;
    StartCoroutine(PlaySkillView(skill));
}

// Takes the pointer by value: the coroutine outlives the call that started it, and its frame must
// own a copy to keep the skill alive between casts.
eng::Routine SkillEquipSetUIControl::PlaySkillView(std::shared_ptr<Game::SkillData> skill) {
    // A skill at level 0 is played from the first row of its genre instead of its own row.
    const auto row = skill->Level == 0 ? SkillStaticData::GetFirstStaticDataByGenre(skill->Genre) : skill->StaticData();
    if (!row) co_return;
    if (SkillViewSkillName) SkillViewSkillName->text = row->NAME();
    if (SkillViewSkillAttrIcon)
        SkillViewSkillAttrIcon->sprite = ItemIconControl::GetIconElementSprites(static_cast<int>(row->Type()));
    if (SkillViewDmgValue) {
        // The cast to int cuts the fraction off: a HurtRateOnUI of 1.5 with a level rate of 1.25
        // gives 187.5 and is shown as 187%.
        const float rate = row->HurtRateOnUI * SkillLevelGroupStaticData::GetRate(row->LevelGroup, skill->Level) * 100;
        SkillViewDmgValue->text =
            std::to_string(static_cast<int>(rate)) + "% " + LocalizationText::Get("UI_Attribute_ATK_RATE");
    }
    // Stops a cast that is still running, so the loop begins with the chosen skill.
    if (CharacterControl* fighter = ClientServices::Current().Get<LobbyLinks>().ShownFighter())
        if (fighter->CharacterSkillControl) fighter->CharacterSkillControl->StopUsingSkill();
    // Has no exit of its own; StopAllCoroutines in OnSkillView and OnCloseSkillView ends it. The
    // viewer is fetched anew for each cast because it can be absent at any turn. With
    // ViewLoopSeconds at 3, a CAST_TIME of 1.5 gives one cast every 4.5 seconds, and a CAST_TIME
    // of 0 one every 3.
    while (true) {
        if (LobbyCharacterControl* viewer = Viewer()) viewer->UseSkill(row);
        co_yield eng::WaitSeconds{ViewLoopSeconds};
        if (row->CAST_TIME > 0) co_yield eng::WaitSeconds{row->CAST_TIME};
    }
}

// May be called with no view running, as OnDisable does, and onCloseSkillView is called then too.
// The listener runs before _ViewSkill is cleared and can still read ViewSkill().
void SkillEquipSetUIControl::OnCloseSkillView() {
    IsShowSkillView = false;
    ShowAll(SkillViewShowList, false);
    ShowAll(SkillViewHideList, true);
    if (onCloseSkillView) onCloseSkillView();
    StopAllCoroutines();
    _ViewSkill.reset();
}

void SkillEquipSetUIControl::OnClickSkillViewInfo() {
    // A copy is needed, since OnCloseSkillView resets _ViewSkill before the panel is opened for
    // it.
    const auto viewed = _ViewSkill;
    OnCloseSkillView();
    if (viewed) OnShowInfo(viewed);
}

// Applies IsShowSkillView again in every frame, so other methods only set the flag. Changing the
// arrows or the camera mode elsewhere would last until the next frame at most.
void SkillEquipSetUIControl::Update() {
    if (LobbyCharacterControl* viewer = Viewer()) {
        viewer->IsStand = !IsShowSkillView;
        if (viewer->LobbyFloor)
            viewer->LobbyFloor->SetFloorType(IsShowSkillView ? LobbyFloorControl::FloorType::Grid
                                                             : LobbyFloorControl::FloorType::None);
    }
    if (LeftArrow) LeftArrow->gameObject().SetActive(!IsShowSkillView);
    if (RightArrow) RightArrow->gameObject().SetActive(!IsShowSkillView);
    if (Game::LobbyCameraControl* camera = ClientServices::Current().Get<LobbyLinks>().Camera())
        camera->ChangeMode(IsShowSkillView ? CameraMode::Skill : CameraMode::Equip, CharacterGenre, "");
}

std::string SkillEquipSetUIControl::NeighbourRole(bool right) {
    // The manager is not asked for without an account. In that case, or when no neighbour is
    // found, the current id is returned and the step shows the same role again.
    RoleManager* roles = AccountRecord() ? Manager<RoleManager>() : nullptr;
    if (!roles) return CharacterGenre;
    // The owned roles in the client's role order, as every role page steps through them.
    _SortRoleDatat = roles->SortRoleList(false);
    const auto next = RoleManager::NeighbourRole(_SortRoleDatat, CharacterGenre, right ? 1 : -1);
    return next ? next->StaticID : CharacterGenre;
}

void SkillEquipSetUIControl::OnChangeRole(bool right) {
    OnChangeRole(NeighbourRole(right));
}

// Unlike Show, this keeps a running view going. The id is set first because Refresh and
// NowRoleData both work from it.
void SkillEquipSetUIControl::OnChangeRole(const std::string& roleId) {
    CharacterGenre = roleId;
    Refresh();
    if (IsShowSkillView) {
        // The view goes on with the new role's first skill; a role without skills has nothing to play, so the
        // view ends.
        const AccountData* account = AccountRecord();
        const auto skills = account && account->Skills ? account->Skills->GetUsedSkills(roleId)
                                                       : std::vector<std::shared_ptr<Game::SkillData>>{};
        if (skills.empty()) {
            OnCloseSkillView();
        } else {
            OnSkillView(skills.front());
        }
    }
    // Called after the page has settled on the new role. The argument is null when the account has
    // no role with this id.
    if (onChangeRole) onChangeRole(NowRoleData());
}

// Takes over a role chosen elsewhere. It does not call onChangeRole, so a listener that answers
// that callback by calling here cannot start an endless exchange.
void SkillEquipSetUIControl::OnChangeCallBack(const std::shared_ptr<RoleData>& role) {
    if (!role || role->StaticID == CharacterGenre) return;
    CharacterGenre = role->StaticID;
    Refresh();
}

void SkillEquipSetUIControl::OnLevelUp(const std::shared_ptr<Game::SkillData>& skill) {
    const auto role = NowRoleData();
    if (!skill || !skill->UpgradeStaticData() || !role) return;
    SkillManager* skillManager = Manager<SkillManager>();
    if (!skillManager) return;
    const std::string key = skillManager->CheckSkillUpgradeCost(*role, *skill);
    // An empty key means that the upgrade may go ahead; otherwise the key names the text that
    // tells the player the reason.
    if (!key.empty()) {
        FloatingUpMessage::ShowMessage(LocalizationText::Get(key), true, 0);
        return;
    }
    // Taken before the request is sent, so it still counts the skill at its old level.
    const auto oldValue = static_cast<std::int64_t>(role->FightValue(AccountRecord(), false));
    const auto now = SkillUpgradeStaticData::GetStaticData(skill->Genre, skill->Level);
    // Swaps the current level's SkillValue for that of the upgrade row: 12000 with an upgrade
    // value of 450 and a current value of 300 gives 12150. Without a row for the current level
    // nothing is subtracted, which gives 12450.
    const std::int64_t newValue = oldValue + skill->UpgradeStaticData()->SkillValue - (now ? now->SkillValue : 0);
    ConnectionUI::Show(SkillUpgradeFlag);
    const std::string genre = skill->Genre;
    skillManager->SkillUpgrade(CharacterGenre, skill,
                               [self = Self(), oldValue, newValue, genre](const std::string& result) {
                                   // Stands before the page test, so the overlay is taken down
                                   // even if the page has gone while the request was out. A
                                   // failure is then still shown as a message, and a success needs
                                   // nothing more.
                                   ConnectionUI::Hide(SkillUpgradeFlag);
                                   if (auto* page = self.Get())
                                       page->OnLevelUpReply(result, oldValue, newValue, genre);
                                   else if (!result.empty())
                                       FloatingUpMessage::ShowMessage(LocalizationText::Get(result), true, 0);
                               });
}

void SkillEquipSetUIControl::OnLevelUpReply(const std::string& result, std::int64_t oldValue, std::int64_t newValue,
                                            const std::string& genre) {
    if (!result.empty()) {
        FloatingUpMessage::ShowMessage(LocalizationText::Get(result), true, 0);
        return;
    }
    FightValueUpMessageUI::Show(oldValue, newValue, 0);
    const AccountData* held = AccountRecord();
    if (!held || !held->Skills) return;
    // The order matters. Refresh hides the information panel, so OnShowInfo follows it, and the
    // effect comes last because the panel clears its effects whenever it is enabled.
    Refresh();
    OnShowInfo(held->Skills->GetSkillData(CharacterGenre, genre));
    if (SkillInfoUIControl) SkillInfoUIControl->ShowLevelUpEffect();
    // The role screen under the page shows the skill red dot and the fight value: refresh both without showing it.
    CanvasControl* canvas = CanvasControl::Instance();
    if (canvas && canvas->IsPanelShow(RoleUIControl::Name)) {
        RoleUIControl::GetPanel([](RoleUIControl* screen) {
            if (!screen) return;
            screen->RefreshRemind_Skill();
            screen->UpdateRoleInfo();
        });
    }
}

// SkillInfoUIControl, IsShowSkillView, CharacterGenre and the callbacks are not listed, as the
// code sets them at run time.
ENG_RECORD_DEFINE(SkillEquipSetUIControl, ENG_FIELD(SkillViewSkillName), ENG_FIELD(SkillViewSkillAttrIcon),
                  ENG_FIELD(SkillViewDmgValue), ENG_FIELD(SkillViewShowList), ENG_FIELD(SkillViewHideList),
                  ENG_FIELD(SkillViewCloseButton), ENG_FIELD(SkillViewInfoButton),
                  ENG_LISTED_FIELDS(GC_SKILL_EQUIP_SET_UI_CONTROL_FIELDS))

} // namespace Game
