/*
 * Runs the role screen as a small state machine: a mode handler records the mode, redraws the tab
 * marks and asks for its page, and the page's arrival callback finishes the job. Loading is
 * asynchronous, so NowSelectMode and NowRoleID are the shared truth; callbacks read them on
 * arrival instead of trusting what held at the tap. Callbacks that outlive the tap hold a Self()
 * reference and check it before touching the screen. The order "set the mode, store the page,
 * close the others, check the mode again" is what keeps one page visible when the player switches
 * tabs faster than pages load.
 */
#include "roles/ui/RoleUIControl.h"

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "combat/CharacterControl.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/TextFormat.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "engine/base/Log.h"
#include "equipment/data/EquipsetStaticData.h"
#include "equipment/data/Screens.h"
#include "items/ItemScreenServices.h"
#include "presentation/LobbyCharacterControl.h"
#include "roles/StarManager.h"
#include "roles/ui/PlayerInfoPanel.h"
#include "roles/ui/RoleScreenParts.h"
#include "runes/data/Screens.h"
#include "stage/StageEntry.h"

namespace Game {

namespace {

using Mode = RoleUIControl::eSelectMode;
using Camera = LobbyCharacterControl::ECameraMode;
using role_screen::CanEquipOrUpgrade;
using role_screen::Show;
using role_screen::ShowComponent;
using role_screen::Viewer;

void InitLobby() {
    ClientServices::Current().Get<LobbyLinks>().InitViewers();
}

// Does nothing when either the viewer or the role is missing, so callers pass both on without
// checking.
void ShowModel(const std::shared_ptr<RoleData>& role, Camera mode) {
    LobbyCharacterControl* viewer = Viewer();
    if (viewer && role) viewer->ChangeCharacter(role->CharacterStaticData(), mode, "");
}

} // namespace

// ---- opening ----

void RoleUIControl::ShowPanel(std::function<void(RoleUIControl*)> callback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Error("RoleUIControl: no main canvas to open {} on", Name);
        // The caller is answered on this path too, with null, so code waiting for the screen is
        // not left hanging.
        if (callback) callback(nullptr);
        return;
    }
    canvas->ShowPanelAsync<RoleUIControl>(Name, false, [callback](RoleUIControl* screen) {
        if (screen) {
            ClientServices::Current().Get<LobbyLinks>().ShowPanel(screen->gameObject(), true);
            // Leaves an action in the lobby's list that can open the screen again later with the
            // same callback. That action goes through ShowPanel, so each successful reopening adds
            // a fresh entry of its own. `finish` runs after the callback even when reopening gave
            // null, so whoever runs the list can carry on.
            ClientServices::Current().Get<LobbyLinks>().ReopenActions().emplace_back(
                [callback](std::function<void()> finish) {
                    ShowPanel([callback, finish](RoleUIControl* again) {
                        if (callback) callback(again);
                        if (finish) finish();
                    });
                });
        }
        // Runs last, so the screen is already on the lobby history when the caller gets it; after
        // a failed load it receives null.
        if (callback) callback(screen);
    });
}

void RoleUIControl::GetPanel(std::function<void(RoleUIControl*)> callback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Error("RoleUIControl: no main canvas to load {} on", Name);
        if (callback) callback(nullptr);
        return;
    }
    canvas->GetPanelAsync<RoleUIControl>(Name, false, [callback](RoleUIControl* screen) {
        if (callback) callback(screen);
    });
}

void RoleUIControl::OnAwake() {
    Listen(RoleTab, &RoleUIControl::OnRoleClick);
    Listen(EquipTab, &RoleUIControl::OnNewEquip);
    Listen(SkillTab, &RoleUIControl::OnClickSkill);
    Listen(FashionTab, &RoleUIControl::OnFashion);
    Listen(DateTab, &RoleUIControl::OnDate);
    Listen(RoleInfoButton, &RoleUIControl::OnRoleInfo);
    Listen(AttributeButton, &RoleUIControl::OnClickRoleInfo);
    Listen(SelectPlayerButton, &RoleUIControl::OnSelectPlayer);
    // Toggles report both switching on and switching off; the two handlers return at once on off.
    if (RuneToggle) RuneToggle->onValueChanged.AddListener(Bind(&RoleUIControl::OnRuneClick));
    if (StarToggle) StarToggle->onValueChanged.AddListener(Bind(&RoleUIControl::OnClickStar));
}

void RoleUIControl::Start() {
    ClientServices::Current().Get<LobbyLinks>().NoteTitle(gameObject(), LocalizationText::Get("UI_Role"));
    LobbyCharacterControl* viewer = Viewer();
    // Dragging turns the parent object of the lobby model rather than the model itself, so the
    // target stays valid when ChangeCharacter swaps the role.
    if (DragRotationControl && viewer) DragRotationControl->Target = viewer->CharacterParent;
}

void RoleUIControl::OnEnable() {
    GameControl* control = GameControl::Existing();
    if (control) control->OnStartTime(EnableTimer);
    // On the first enable NowRoleID is usually still empty and no model is shown; SetRole or
    // SetPreviewRole brings it up. On a later enable this restores the model that OnDisable hid.
    // ViewersUp() is tested before Viewer() is asked for, and that order should stay.
    if (!NowRoleID.empty() && ClientServices::Current().Get<LobbyLinks>().ViewersUp() && Viewer())
        ShowModel(NowRoleData(), Camera::Equip);
    if (control) control->OnEndTime(EnableTimer);
}

void RoleUIControl::OnDisable() {
    if (LobbyCharacterControl* viewer = ClientServices::Current().Get<LobbyLinks>().HeldRoleViewer())
        viewer->HideCharacter();
}

std::shared_ptr<Game::AccountData> RoleUIControl::Account() const {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountData() : nullptr;
}

// Tries three sources in order: the account's own record, a temporary one built from the character
// row, then a bare one holding just the id. The result is therefore never null, which ChangeEquip
// and OnClickSkill rely on when they dereference it directly. For a role that is not owned each
// call builds a new record, so changes made to one are not seen by the next call.
std::shared_ptr<RoleData> RoleUIControl::NowRoleData() const {
    const auto account = Account();
    if (auto owned = account ? account->GetRoleDataByID(NowRoleID) : nullptr) return owned;
    if (auto row = CharacterStaticData::GetStaticData(NowRoleID)) return std::make_shared<RoleData>(row);
    auto bare = std::make_shared<RoleData>();
    bare->StaticID = NowRoleID;
    return bare;
}

// ---- what other screens call ----

void RoleUIControl::SetRole(const std::shared_ptr<RoleData>& inRoleData, eSelectMode inMode) {
    // The id must be stored before SetMode, because the mode handlers and their pages read
    // NowRoleID. A null role keeps the current one and just changes the mode.
    if (inRoleData) NowRoleID = inRoleData->StaticID;
    SetMode(inMode);
    // Needed as well as SetMode: most handlers do not redraw the name, fight value or model
    // themselves.
    DisplayRole();
}

void RoleUIControl::SetMode(eSelectMode inMode) {
    switch (inMode) {
    case Mode::Role:
        OnRoleClick();
        break;
    case Mode::Equip:
        OnNewEquip();
        break;
    case Mode::Skill:
        OnClickSkill();
        break;
    case Mode::Fashion:
        OnFashion();
        break;
    case Mode::Preview:
        OnPreview();
        break;
    case Mode::Date:
        OnDate();
        break;
    case Mode::Pet:
    case Mode::Rune:
    case Mode::Star:
        break;
    }
}

void RoleUIControl::SetPreviewRole(const std::string& inRoleID) {
    // Set before OnPreview, whose page is given NowRoleID when it arrives.
    NowRoleID = inRoleID;
    OnPreview();
    DisplayRole();
}

void RoleUIControl::PreviewShowHideLeftButton(bool isShow) {
    Show(LeftButton, isShow);
}

// The thresholds are tested from the top down: 5 pieces fail the first test and pass the second,
// so they get the middle colour. Counts below 2 would get the last colour, but UpdateRoleInfo
// drops those beforehand.
eng::Color RoleUIControl::SetColor(int pieces) {
    if (pieces >= 6) return {0.84f, 0.55f, 1.0f, 1.0f};
    if (pieces >= 4) return {0.12f, 0.86f, 1.0f, 1.0f};
    return {0.75f, 0.9f, 0.29f, 1.0f};
}

void RoleUIControl::UpdateRoleInfo() {
    const auto account = Account();
    const auto role = NowRoleData();
    if (!account || !role) return;
    // The attributes are recomputed from the account before the fight value is read below, so a
    // change of equipment shows up in the number.
    role->ResetAttribute(*account);
    const auto row = role->CharacterStaticData();
    if (RoleName) RoleName->text = row ? row->CHAR_NAME() : std::string();
    if (MainWeaponImage) MainWeaponImage->SetData_Role(role->StaticID);
    if (AttackValue) AttackValue->text = TextFormat::GeneralFloat(role->FightValue(nullptr, true));
    std::string sets;
    for (const auto& [setId, pieces] :
         ClientServices::Current().Get<EquipmentScreens>().WornSetCounts(NowRoleID, account->Items)) {
        const auto set = EquipsetStaticData::GetStaticData(setId);
        // A set counts from 2 worn pieces. With counts of 4 and 1, the text holds just the first
        // set's name in the colour for 4, followed by a space.
        if (!set || pieces < 2) continue;
        sets += EngineHelper::AddColorTag(set->GetSetName(), SetColor(pieces)) + " ";
    }
    // This text holds the names of the active sets; with none active it is cleared.
    if (AliveValue) AliveValue->text = sets;
}

// Redraws everything around the page for the current role and mode, without opening or closing
// pages. Without an account nothing is touched.
void RoleUIControl::DisplayRole() {
    if (!Account()) return;
    UpdateRoleInfo();
    RefreshRemind_Role();
    Show(Remind_Equip, false);
    RefreshRemind_Skill();
    const auto role = NowRoleData();
    switch (NowSelectMode) {
    case Mode::Pet:
    case Mode::Star:
        Show(Info_buttom, false);
        ShowComponent(RoleInfoUI, false);
        if (LobbyCharacterControl* viewer = Viewer()) viewer->HideCharacter();
        // Returns before ShowModel, which would bring back the model just hidden. Rune mode also
        // hides the lower information block but goes on to show the model.
        return;
    case Mode::Rune:
        Show(Info_buttom, false);
        break;
    default:
        Show(Info_buttom, true);
        break;
    }
    // The skill camera needs all three: skill mode, a loaded skill page, and that page showing its
    // skill view. SkillPanel is tested before its flag because it is empty until the page first
    // loads.
    const bool skillView = NowSelectMode == Mode::Skill && SkillPanel && SkillPanel->IsShowSkillView;
    ShowModel(role, skillView ? Camera::Skill : Camera::Equip);
}

void RoleUIControl::RefreshRemind_Role() {
    Show(Remind_Role, CanEquipOrUpgrade("Role"));
}

void RoleUIControl::RefreshRemind_Skill() {
    Show(Remind_Skill, CanEquipOrUpgrade("Skill"));
}

void RoleUIControl::RefreshRemind_Equip() {
    Show(Remind_Equip, false);
}

void RoleUIControl::OnChangeRole(const std::shared_ptr<RoleData>& inRoleData) {
    if (!inRoleData) return;
    // Stored before UpdateRoleInfo, which looks the role up by this id.
    NowRoleID = inRoleData->StaticID;
    UpdateRoleInfo();
    ShowModel(inRoleData, Camera::Equip);
    if (onChangeRole) onChangeRole(NowRoleID);
}

void RoleUIControl::OnEquipChange(const std::shared_ptr<ItemData>& inItemData, bool isEquip) {
    UpdateRoleInfo();
    // Hands the viewer the single item that changed instead of loading the whole character again
    // as DisplayRole does.
    if (LobbyCharacterControl* viewer = Viewer()) viewer->OnEquipChange(inItemData, isEquip);
    Show(Remind_Equip, false);
}

void RoleUIControl::ChangeEquip(const std::shared_ptr<ItemData>& /*inItemData*/) {
    const auto account = Account();
    if (account)
        if (CharacterControl* fighter = ClientServices::Current().Get<LobbyLinks>().ShownFighter())
            fighter->CharacterData = NowRoleData()->CreateCharacterData(*account);
    Show(Remind_Equip, false);
    RefreshRemind_Skill();
    DisplayRole();
}

bool RoleUIControl::OpenUIFunction() {
    StageEntry& entry = ClientServices::Current().Get<StageEntry>();
    // An absent request is read as an empty string and so ends here, and a request for another
    // function is left in place for its own reader.
    if (entry.OpenUIFunction().value_or("") != "Rune") return false;
    OnRuneClick(true);
    // Cleared once used, so the next call does not open rune mode again.
    entry.SetOpenUIFunction("");
    return true;
}

// ---- the modes ----

std::function<void(std::shared_ptr<RoleData>)> RoleUIControl::RoleSwitch() {
    return Bind(&RoleUIControl::OnChangeRole);
}

void RoleUIControl::Attach(eng::GameObject& page) {
    page.SetParent(&gameObject(), false);
    page.SetAsLastSibling();
}

bool RoleUIControl::KeepIfCurrent(eng::Component& page, eSelectMode mode) {
    if (NowSelectMode == mode) return true;
    page.gameObject().SetActive(false);
    return false;
}

// Asks the canvas for the page on every opening, even when the slot already holds it. The role id
// is read on arrival, so a role switched during loading is the one the page shows. Example: the
// player taps Role, then Fashion before the training page arrives. It is stored and filled with
// the role, but CloseAllPanel and KeepIfCurrent see Fashion as the current mode and leave it
// hidden.
template <class Page> void RoleUIControl::OpenPage(eSelectMode mode, eng::Ref<Page> RoleUIControl::*slot) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->ShowPanelAsync<Page>(Page::Name, [self = Self(), mode, slot](Page* page) {
        RoleUIControl* screen = self.Get();
        if (!screen || !page) return;
        // An empty slot marks the first arrival, so the role-switch callback is attached once.
        // This test has to come before the slot is filled.
        if (!(screen->*slot)) page->onChangeRole = screen->RoleSwitch();
        page->gameObject().SetActive(true);
        (screen->*slot).Reset(page);
        screen->Attach(page->gameObject());
        // Runs after the slot is filled so that the new page is covered too if its mode is no
        // longer current.
        screen->CloseAllPanel();
        page->SetData(screen->NowRoleID);
        screen->KeepIfCurrent(*page, mode);
    });
}

void RoleUIControl::OnRoleClick() {
    // The mode is recorded before the page is requested, since the arrival callback compares
    // against it. The previous page stays visible until then, because OpenPage closes the others
    // on arrival.
    NowSelectMode = Mode::Role;
    ShowHideAllButton(NowSelectMode);
    RefreshLayout();
    Show(Info_buttom, true);
    OpenPage(Mode::Role, &RoleUIControl::RoleTrainingPanel);
}

void RoleUIControl::OnFashion() {
    NowSelectMode = Mode::Fashion;
    ShowHideAllButton(NowSelectMode);
    RefreshLayout();
    Show(Info_buttom, false);
    OpenPage(Mode::Fashion, &RoleUIControl::FashionPanel);
}

// Preview has no tab of its own, so ShowHideAllButton is not called and its marks keep their last
// state, while RefreshLayout switches off the Select_ objects.
void RoleUIControl::OnPreview() {
    NowSelectMode = Mode::Preview;
    RefreshLayout();
    Show(Info_buttom, true);
    OpenPage(Mode::Preview, &RoleUIControl::RolePreviewPanel);
}

void RoleUIControl::OnDate() {
    NowSelectMode = Mode::Date;
    ShowHideAllButton(NowSelectMode);
    RefreshLayout();
    Show(Info_buttom, true);
    OpenPage(Mode::Date, &RoleUIControl::DateUIControl);
}

void RoleUIControl::OnNewEquip() {
    NowSelectMode = Mode::Equip;
    ShowHideAllButton(NowSelectMode);
    RefreshLayout();
    InitLobby();
    // Closes the previous page at once instead of waiting for the load. An equipment page loaded
    // earlier is spared, because the mode is already Equip.
    CloseAllPanel();
    Show(Info_buttom, true);
    ShowComponent(RoleInfoUI, false);
    OpenScreen(EquipmentScreen, {.onShown = [self = Self()](RoleEquipmentPage& page, eng::Component& panel) {
                   RoleUIControl* screen = self.Get();
                   if (!screen) return;
                   // The page gets two callbacks, one for switching roles and one for each item
                   // put on or taken off. The second checks that the screen still exists, since
                   // the page may call it much later.
                   page.ShowRole(screen->NowRoleID, screen->RoleSwitch(),
                                 [self](std::shared_ptr<ItemData> item, bool equipped) {
                                     if (RoleUIControl* owner = self.Get()) owner->OnEquipChange(item, equipped);
                                 });
                   screen->Attach(panel.gameObject());
                   screen->ShowDefaultLayout();
                   page.SetAction();
                   screen->EquipmentPanel.Reset(&panel);
                   Show(screen->Select_Skill, false);
                   Show(screen->Select_Faction, false);
                   // The player may have moved on while the page loaded: it then waits hidden like the other pages.
                   screen->KeepIfCurrent(panel, Mode::Equip);
               }});
}

void RoleUIControl::OnClickSkill() {
    NowSelectMode = Mode::Skill;
    ShowHideAllButton(NowSelectMode);
    RefreshLayout();
    Show(Info_buttom, true);
    // Shared by the first load and by later openings. The role switch is attached on the first
    // load alone, while the two skill view handlers are simply assigned again each time.
    auto wire = [self = Self()](SkillEquipSetUIControl& page, bool first) {
        RoleUIControl* screen = self.Get();
        if (first && screen) page.onChangeRole = screen->RoleSwitch();
        page.onSkillView = [self] {
            if (RoleUIControl* owner = self.Get()) owner->OnSkillView();
        };
        page.onCloseSkillView = [self] {
            if (RoleUIControl* owner = self.Get()) owner->OnCloseSkillView();
        };
    };
    // A page already held is reused directly, without going through the canvas or a callback. It
    // needs no KeepIfCurrent, because nothing can change the mode between the tap and these lines.
    if (SkillEquipSetUIControl* attached = SkillPanel.Get()) {
        wire(*attached, false);
        CloseAllPanel();
        attached->gameObject().SetActive(true);
        attached->Show(NowRoleData()->StaticID, false);
        return;
    }
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->ShowPanelAsync<SkillEquipSetUIControl>(SkillEquipSetUIControl::Name,
                                                   [self = Self(), wire](SkillEquipSetUIControl* page) {
                                                       RoleUIControl* screen = self.Get();
                                                       if (!screen || !page) return;
                                                       wire(*page, true);
                                                       screen->Attach(page->gameObject());
                                                       // Stored before CloseAllPanel, which reaches pages
                                                       // through these references.
                                                       screen->SkillPanel.Reset(page);
                                                       screen->CloseAllPanel();
                                                       page->gameObject().SetActive(true);
                                                       page->Show(screen->NowRoleData()->StaticID, true);
                                                       screen->KeepIfCurrent(*page, Mode::Skill);
                                                   });
}

void RoleUIControl::OnRuneClick(bool isOn) {
    if (!isOn) return;
    Show(Info_buttom, false);
    ShowComponent(RoleInfoUI, false);
    InitLobby();
    // Must come before CloseAllPanel, which spares the page of the current mode: with the old mode
    // still set, the page being left would stay visible.
    NowSelectMode = Mode::Rune;
    CloseAllPanel();
    RefreshLayout();
    OpenScreen(RuneScreen, {.onShown = [self = Self()](RoleRunePage& page, eng::Component& panel) {
                   RoleUIControl* screen = self.Get();
                   if (!screen) return;
                   // As in OpenPage, the empty reference marks the first arrival, so this test
                   // must come before the Reset below.
                   if (!screen->RuneUIPanel) page.SetRoleSwitch(screen->RoleSwitch());
                   screen->RuneUIPanel.Reset(&panel);
                   page.ShowRole(screen->NowRoleData()->StaticID);
                   screen->Attach(panel.gameObject());
                   screen->KeepIfCurrent(panel, Mode::Rune);
               }});
}

void RoleUIControl::OnClickStar(bool isOn) {
    if (!isOn) return;
    Show(Info_buttom, false);
    ShowComponent(RoleInfoUI, false);
    if (LobbyCharacterControl* viewer = Viewer()) viewer->HideCharacter();
    // The mode is Star from here on, while the query is still running; the previous page stays up
    // until ShowStarPage closes it. If the player picks another tab meanwhile, ShowStarPage finds
    // the mode changed and hides the chart again.
    NowSelectMode = Mode::Star;
    RefreshLayout();
    Game::StarManager* stars = Manager<Game::StarManager>();
    if (!stars) {
        // Without a star manager there is nothing to query, so the chart opens straight away.
        ShowStarPage();
        return;
    }
    // The chart opens whatever the query's outcome, on the star data held from before when it failed.
    stars->QueryStarInfo(Bind([](RoleUIControl& screen, bool) { screen.ShowStarPage(); }));
}

void RoleUIControl::ShowStarPage() {
    if (Game::StarUIControl* attached = StarUIControl.Get()) {
        CloseAllPanel();
        attached->gameObject().SetActive(true);
        // Needed even for a chart already loaded, since the query may answer after the player has
        // left star mode and the line above has just made the chart visible.
        KeepIfCurrent(*attached, Mode::Star);
        return;
    }
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->ShowPanelAsync<Game::StarUIControl>(Game::StarUIControl::Name, [self = Self()](Game::StarUIControl* page) {
        RoleUIControl* screen = self.Get();
        if (!screen || !page) return;
        screen->StarUIControl.Reset(page);
        screen->Attach(page->gameObject());
        screen->CloseAllPanel();
        page->gameObject().SetActive(true);
        // The chart is readied (icons, its picker, page 1) before the player first sees it.
        if (!page->IsInit()) page->Init(page->RoleSettingPicker.Get());
        screen->KeepIfCurrent(*page, Mode::Star);
    });
}

// ---- layout ----

void RoleUIControl::CloseAllPanel() {
    // A generic lambda, because the page references have different types. Pages not yet loaded are
    // skipped. In Rune mode, for example, the seven other pages are hidden if loaded and the rune
    // page is left as it is; it is not switched on here. A new mode with a page needs a line
    // below, or its page would stay up over the others.
    const auto close = [this](auto& page, eSelectMode mode) {
        if (page && NowSelectMode != mode) page->gameObject().SetActive(false);
    };
    close(RoleTrainingPanel, Mode::Role);
    close(EquipmentPanel, Mode::Equip);
    close(SkillPanel, Mode::Skill);
    close(StarUIControl, Mode::Star);
    close(RuneUIPanel, Mode::Rune);
    close(FashionPanel, Mode::Fashion);
    close(RolePreviewPanel, Mode::Preview);
    close(DateUIControl, Mode::Date);
}

void RoleUIControl::RefreshLayout() {
    const bool date = NowSelectMode == Mode::Date;
    // Dating swaps the normal background and its cover for a background of its own.
    Show(Background, !date);
    Show(BG_cover, !date);
    Show(Background_Date, date);
    Show(Select_Role, NowSelectMode == Mode::Role);
    Show(Select_Equip, NowSelectMode == Mode::Equip);
    Show(Select_Skill, NowSelectMode == Mode::Skill);
    // Select_Faction is the mark of the Fashion tab. In Rune, Star, Preview and Pet mode all five
    // Select_ objects are off.
    Show(Select_Faction, NowSelectMode == Mode::Fashion);
    Show(Select_Date, date);
}

// A second set of tab marks beside those of RefreshLayout. The rune, star and preview handlers do
// not call it, so these marks then keep showing the last tab.
void RoleUIControl::ShowHideAllButton(eSelectMode inMode) {
    Show(TrainingSelect, inMode == Mode::Role);
    Show(EquipSelect, inMode == Mode::Equip);
    Show(SkillSelect, inMode == Mode::Skill);
    Show(FashionSelect, inMode == Mode::Fashion);
    Show(DateSelect, inMode == Mode::Date);
}

// The lists are applied in order, so an object in both ends up hidden here and shown again by
// OnCloseSkillView.
void RoleUIControl::OnSkillView() {
    for (const auto& object : SkillViewShowList)
        Show(object, true);
    for (const auto& object : SkillViewHideList)
        Show(object, false);
}

void RoleUIControl::OnCloseSkillView() {
    for (const auto& object : SkillViewShowList)
        Show(object, false);
    for (const auto& object : SkillViewHideList)
        Show(object, true);
}

// Switches the block around the role name back on, then redraws it; a missing text or parent is
// skipped.
void RoleUIControl::ShowDefaultLayout() {
    if (RoleName)
        if (eng::GameObject* block = RoleName->gameObject().parent()) block->SetActive(true);
    DisplayRole();
}

// ---- information ----

void RoleUIControl::OnRoleInfo() {
    if (!RoleInfoUI) return;
    // The data is set before the panel is activated, so it does not appear with the previous role.
    RoleInfoUI->SetData(NowRoleData());
    RoleInfoUI->gameObject().SetActive(true);
}

void RoleUIControl::OnClickRoleInfo() {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    // The sheet is pushed without hiding the screen, which stays visible under it.
    canvas->ShowPanelAsync<PlayerInfoPanel>(PlayerInfoPanel::Name, [self = Self()](PlayerInfoPanel* sheet) {
        if (!sheet) return;
        if (self) sheet->SetData(self->NowRoleData());
        ClientServices::Current().Get<LobbyLinks>().ShowPanel(sheet->gameObject(), false);
    });
}

void RoleUIControl::OnSelectPlayer() {
    if (IsLoadPlayer) return;
    const auto account = Account();
    // Applies to accounts with fewer than three roles: with 2 the object is shown, with 3 nothing
    // happens. IsLoadPlayer suppresses it altogether.
    if (account && account->RoleMap.size() < 3) Show(GrilHide, true);
}

// Fields declared by hand in the class are named here one at a time, while those of the macro list
// come in together. A new hand-declared field is therefore not part of the record until it is
// added here.
ENG_RECORD_DEFINE(RoleUIControl, ENG_FIELD(SkillPanel), ENG_FIELD(SkillViewShowList), ENG_FIELD(SkillViewHideList),
                  ENG_FIELD(IsLoadPlayer), ENG_LISTED_FIELDS(GC_ROLE_UI_CONTROL_FIELDS))

} // namespace Game
