/*
 * Runs the page where a player gives gifts to a role to raise its affection and plays the scenes
 * that affection unlocks. SetData loads one role, makes a copy of it for previews, sorts the
 * usable gifts and sets up three scene buttons. Clicks on gifts change only the chosen counts by
 * item UID, and ProcessAddExpItem then replays those counts on the copy. OnSendGift sends the
 * counts through RoleManager, and its reply clears them and runs SetData again.
 */
#include "roles/ui/DateUIControl.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "content/SpriteAsset.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyToolBarTitleControl.h"
#include "engine/base/Log.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "presentation/EffectControl.h"
#include "roles/RoleManager.h"
#include "roles/data/DateExpStaticData.h"
#include "roles/data/RoleDateStaticData.h"
#include "roles/ui/RoleScreenParts.h"
#include "stage/ShowPanel.h"
#include "stage/data/DialogStaticData.h"

namespace Game {

namespace {

using role_screen::Account;
using role_screen::Show;
using role_screen::ShowComponent;
using role_screen::Viewer;

// Null without a game control, so callers must test it.
RoleManager* Roles() {
    GameControl* control = GameControl::Existing();
    return control ? control->RoleManager() : nullptr;
}

// The share of a level's experience reached: 0 for a level needing none, and never a non-finite or negative value.
float Progress(int exp, int need) {
    // Also keeps the division below from dividing by zero: 30 of 120 gives 0.25, while 150 of 120
    // is held at 1.
    if (need <= 0) return 0.0f;
    const float share = static_cast<float>(exp) / static_cast<float>(need);
    return std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 0.0f;
}

// Experience sums are built in 64 bits and narrowed here, so an oversized total stops at the int
// limit instead of wrapping.
int Clamped(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

void DateUIControl::ShowDatePanel(const std::string& inRoleID, std::function<void(DateUIControl*)> inCallback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->ShowPanelAsync<DateUIControl>(Name, false, [inRoleID, inCallback](DateUIControl* page) {
        if (!page) return;
        ClientServices::Current().Get<LobbyLinks>().ShowPanel(page->gameObject(), true);
        if (auto* title = page->gameObject().GetComponent<LobbyToolBarTitleControl>()) {
            title->TitleID = "UI_Role_Date";
            title->OnShow();
        }
        // The callback runs before the role is loaded, so what a caller sets on the page is in
        // place during the first SetData.
        if (inCallback) inCallback(page);
        page->SetData(inRoleID);
    });
}

void DateUIControl::OnAwake() {
    ClientServices::Current().Get<LobbyLinks>().NoteTitle(gameObject(), LocalizationText::Get("UI_Role_Date"));
    if (DragRotationControl) {
        // The drag control turns the viewer's character parent, so it is left without a new target
        // when there is no viewer.
        if (LobbyCharacterControl* viewer = Viewer()) DragRotationControl->Target = viewer->CharacterParent;
    }
    if (ItemListUIControl) {
        ItemListUIControl->DisplayEvent = Bind(&DateUIControl::DisplayItem);
    }
    // The speech bubble works on the page's own dialog objects; OnSendGift starts its talk later.
    _Bubble.Dialog = Dialog;
    _Bubble.DialogAnimator = DialogAnimator;
    _Bubble.NeedsRoleName = false;
    Listen(GiftButton, &DateUIControl::OnGiftButton);
    Listen(DateButton, &DateUIControl::OnDateButton);
    Listen(OneKeyButton, &DateUIControl::OnOneKeyMaterial);
    Listen(SendGiftButton, &DateUIControl::OnSendGift);
    Listen(DateButton_Lv1, &DateUIControl::OnDate_Lv1);
    Listen(DateButton_Lv2, &DateUIControl::OnDate_Lv2);
    Listen(DateButton_Lv3, &DateUIControl::OnDate_Lv3);
    Listen(TestMovieButton, &DateUIControl::OnTestMovie);
    Listen(LeftButton, &DateUIControl::OnLeft);
    Listen(RightButton, &DateUIControl::OnRight);
    // Puts the page in a known state: gift panel open, scene panel closed.
    OnGiftButton();
}

void DateUIControl::OnGiftButton() {
    Show(GiftPanel, true);
    Show(DatePanel, false);
}

void DateUIControl::OnDateButton() {
    Show(GiftPanel, false);
    Show(DatePanel, true);
}

// Looked up by id on each call rather than cached, so callers get the record the account holds
// now, or null when the role is not owned.
std::shared_ptr<RoleData> DateUIControl::_RoleData() const {
    const auto account = Account();
    if (!account) return nullptr;
    const auto found = account->RoleMap.find(_RoleID);
    return found == account->RoleMap.end() ? nullptr : found->second;
}

// Levels count from 1 and the list from 0, so level 3 reads index 2. A missing table, a level
// outside the list or an empty row counts as top. A false result therefore promises a valid,
// non-null row, which ShowAffection relies on.
bool DateUIControl::IsTopLevel(const RoleData& role) const {
    if (!theRoleDateStaticData || DateExpList.empty()) return true;
    if (role.DateLevel < 1 || static_cast<std::size_t>(role.DateLevel) > DateExpList.size()) return true;
    const auto& row = DateExpList[static_cast<std::size_t>(role.DateLevel) - 1];
    return !row || row->IsMaxLevel();
}

bool DateUIControl::IsLiked(const ItemData& item) const {
    if (!theRoleDateStaticData) return false;
    const auto liked = theRoleDateStaticData->LikeItenList();
    return std::find(liked.begin(), liked.end(), item.StaticID()) != liked.end();
}

// A liked gift counts double: one worth 50 gives 100. The preview and the automatic choice both
// use this value, so they agree.
int DateUIControl::UnitExp(const ItemData& item) const {
    const long long unit = item.SupportExp();
    return Clamped(IsLiked(item) ? unit * 2 : unit);
}

void DateUIControl::ShowAffection(const RoleData& role) {
    EngineHelper::SetTextValue(RoleLikeLv, std::to_string(role.DateLevel));
    if (IsTopLevel(role)) {
        EngineHelper::SetTextValue(RoleLikeEXP, LocalizationText::Get("UI_Level_Max"));
        if (RoleLikeSlider) RoleLikeSlider->SetFillAmount(1.0f);
        return;
    }
    // Safe to index without another test because IsTopLevel returned false.
    const int need = DateExpList[static_cast<std::size_t>(role.DateLevel) - 1]->Exp;
    EngineHelper::SetTextValue(RoleLikeEXP, std::to_string(role.DateExp) + "/" + std::to_string(need));
    if (RoleLikeSlider) RoleLikeSlider->SetFillAmount(Progress(role.DateExp, need));
}

std::array<DateUIControl::Scene, 3> DateUIControl::Scenes() const {
    return {{{DateButton_Lv1, Lock1, Lock_Text_1},
             {DateButton_Lv2, Lock2, Lock_Text_2},
             {DateButton_Lv3, Lock3, Lock_Text_3}}};
}

// Pairs a scene index from 0 to 2 with its show id and the affection level it needs. Without a
// row, or for another index, the id is empty, which hides the button in SetData and makes PlayShow
// return.
std::pair<std::string, int> DateUIControl::SceneOf(int scene) const {
    const auto& row = theRoleDateStaticData;
    if (!row) return {"", 0};
    switch (scene) {
    case 0:
        return {row->DateMovie1, row->DateLV1};
    case 1:
        return {row->DateMovie2, row->DateLV2};
    case 2:
        return {row->DateMovie3, row->DateLV3};
    default:
        return {"", 0};
    }
}

void DateUIControl::SetData(const std::string& inRoleID) {
    const auto account = Account();
    // An empty id means the account's leader.
    _RoleID = inRoleID.empty() && account && account->Info ? account->Info->Leader : inRoleID;
    const auto role = _RoleData();
    // Choices belong to the role shown before, so they go even when the new role turns out not to
    // be owned.
    _MaterialItemMap.clear();
    if (!role || !account) {
        eng::log::Error("DateUIControl: the account does not own role \"{}\"", _RoleID);
        // Without the copy, OnMaterialClick and ProcessAddExpItem return at once, so no gift can
        // be chosen for a role that failed to load.
        _NextRole.reset();
        return;
    }
    // Previews raise the level and experience of this clone, so the account's own record stays
    // unchanged until gifts are really sent.
    _NextRole = JsonSerializer::DeepClone(role);
    if (_NextRole) _NextRole->ResetAttribute(*account);
    ClientServices::Current().Get<LobbyLinks>().InitViewers();
    const auto character = role->CharacterStaticData();
    if (LobbyCharacterControl* viewer = Viewer()) viewer->ChangeCharacter(character, LobbyCameraMode::RoleSelect, "");

    // Must be set before ShowAffection and IsLiked below: the first needs the experience rows, the
    // second the list of liked items.
    theRoleDateStaticData = RoleDateStaticData::GetStaticData(_RoleID);
    DateExpList = theRoleDateStaticData ? DateExpStaticData::GetStaticDataList(theRoleDateStaticData->DateGroup)
                                        : std::vector<std::shared_ptr<DateExpStaticData>>{};
    FinallyItemList.clear();
    EngineHelper::SetTextValue(RoleNameTitle, character ? character->CHAR_TITLE() : std::string());
    EngineHelper::SetTextValue(RoleName, character ? character->CHAR_NAME() : std::string());
    ShowAffection(*role);

    std::vector<std::shared_ptr<ItemData>> gifts;
    for (const auto& item : account->Items) {
        if (!item || item->Count <= 0) continue;
        const auto row = item->ItemStaticData();
        if (row && row->IsRoleDateExpItem()) gifts.push_back(item);
    }
    // Sorted by base experience, without the doubling for liked gifts; the stable sort keeps the
    // account's order between equals.
    std::stable_sort(gifts.begin(), gifts.end(),
                     [](const auto& a, const auto& b) { return a->SupportExp() > b->SupportExp(); });
    std::vector<std::shared_ptr<ItemData>> others;
    for (const auto& gift : gifts) {
        // The flag is written to the account's own item objects, so it has to be set again for
        // every role.
        gift->IsLikeItem = IsLiked(*gift);
        (gift->IsLikeItem ? FinallyItemList : others).push_back(gift);
    }
    // Liked gifts come first, each part from high to low: 100, 50 (liked) and 20 become 50, 100,
    // 20. OnOneKeyMaterial spends gifts in this order.
    FinallyItemList.insert(FinallyItemList.end(), others.begin(), others.end());
    if (ItemListUIControl) {
        // The list binds its parts when it wakes, after this page.
        eng::ui::RecyclingList* list = ItemListUIControl->LoopScrollRect.Get();
        if (list && GiftCell && !list->cellTemplate) list->cellTemplate = GiftCell;
        ItemListUIControl->SetItems(FinallyItemList, false, 0);
    }

    const auto scenes = Scenes();
    for (int i = 0; i < 3; ++i) {
        const auto& scene = scenes[static_cast<std::size_t>(i)];
        // A scene without a show id has its button hidden and is never marked locked.
        const auto [showId, level] = SceneOf(i);
        const std::string picture = !theRoleDateStaticData ? std::string()
                                    : i == 0               ? theRoleDateStaticData->DatePNG1
                                    : i == 1               ? theRoleDateStaticData->DatePNG2
                                                           : theRoleDateStaticData->DatePNG3;
        ShowComponent(scene.DateDialogButton, !showId.empty());
        if (!showId.empty() && scene.DateDialogButton) {
            auto* image = scene.DateDialogButton->gameObject().GetComponent<eng::ui::Image>();
            FileSystem* loader = FileSystem::Instance();
            if (image && loader && !picture.empty()) {
                // The picture may arrive after the page is gone, so the callback holds a Ref and
                // tests it before writing.
                eng::Ref<eng::ui::Image> kept(image);
                loader->LoadSpriteAsync(picture, [kept](std::shared_ptr<const SpriteAsset> sprite) {
                    if (kept && sprite) kept->sprite = sprite->name;
                });
            }
        }
        // With a required level of 5, a role at level 4 sees the lock and one at level 5 does not.
        const bool locked = !showId.empty() && role->DateLevel < level;
        Show(scene.Lock, locked);
        ShowComponent(scene.LockText, locked);
        if (locked && scene.LockText) {
            // The text keys count from 1, so index 0 uses "UI_Date_Lock1".
            const std::string key = "UI_Date_Lock" + std::to_string(i + 1);
            scene.LockText->text = LocalizationText::GetFormat(key, level);
        }
    }
}

// With 2 chosen of 5 held the count reads "2/5" and the cut-back button shows; with none chosen it
// reads "5" and the button is hidden.
void DateUIControl::ShowChosen(ItemIconControl& icon) const {
    const auto& item = icon.ItemData();
    if (!item) return;
    const auto found = _MaterialItemMap.find(item->UID());
    const int chosen = found == _MaterialItemMap.end() ? 0 : found->second;
    icon.SetCutBackButtonShowHide(chosen > 0);
    if (icon.Count)
        icon.Count->text =
            chosen > 0 ? std::to_string(chosen) + "/" + std::to_string(item->Count) : std::to_string(item->Count);
}

// Called by the list for an icon it is about to show. The chosen count is read from
// _MaterialItemMap by UID and not kept in the icon, so an icon reused for another gift shows the
// right number.
void DateUIControl::DisplayItem(ItemIconControl* inItemIcon, int) {
    if (!inItemIcon) return;
    inItemIcon->SetMode(ItemIconControl::Mode::Mode_Trigger);
    eng::Ref<DateUIControl> self = Self();
    inItemIcon->SetOnClick([self](ItemIconControl* icon) {
        if (DateUIControl* page = self.Get()) page->OnMaterialClick(icon);
    });
    inItemIcon->OnCutBackClick = [self](ItemIconControl* icon) {
        if (DateUIControl* page = self.Get()) page->OnMaterialCutBack(icon);
    };
    ShowChosen(*inItemIcon);
}

void DateUIControl::OnMaterialClick(ItemIconControl* inItemIconControl) {
    // The test is on the preview copy, so adding stops as soon as the gifts already chosen would
    // bring the role to the top level.
    if (!inItemIconControl || !_NextRole || IsTopLevel(*_NextRole)) return;
    const auto& item = inItemIconControl->ItemData();
    if (!item || item->Count <= 0) return;
    // Indexing creates a 0 entry for a new gift, but Count is at least 1 here, so the next line
    // lifts it to 1 and no zero stays in the map. With 5 held, a sixth click stays at 5.
    int& chosen = _MaterialItemMap[item->UID()];
    chosen = std::min(chosen + 1, item->Count);
    ShowChosen(*inItemIconControl);
    ProcessAddExpItem();
}

void DateUIControl::OnMaterialCutBack(ItemIconControl* inItemIconControl) {
    if (!inItemIconControl || !inItemIconControl->ItemData()) return;
    const auto found = _MaterialItemMap.find(inItemIconControl->ItemData()->UID());
    if (found == _MaterialItemMap.end()) return;
    // Entries that reach 0 are removed, so an empty map means nothing is chosen, which OnSendGift
    // tests.
    if (--found->second <= 0) _MaterialItemMap.erase(found);
    ShowChosen(*inItemIconControl);
    ProcessAddExpItem();
}

void DateUIControl::ProcessAddExpItem() {
    const auto role = _RoleData();
    if (!role || !_NextRole) return;
    // The preview restarts from the real record each time instead of adding to the last preview;
    // that is how taking a gift back lowers it again.
    _NextRole->DateLevel = role->DateLevel;
    _NextRole->DateExp = role->DateExp;
    _NextRole->ResetStaticData();
    long long added = 0;
    for (const auto& gift : FinallyItemList) {
        if (!gift) continue;
        const auto found = _MaterialItemMap.find(gift->UID());
        // Widened before multiplying so a large count cannot overflow; 3 gifts of 100 add 300.
        if (found != _MaterialItemMap.end()) added += static_cast<long long>(found->second) * UnitExp(*gift);
    }
    _NextRole->AddDateExp(Clamped(added), DateExpList);
    ShowAffection(*_NextRole);
}

void DateUIControl::OnOneKeyMaterial() {
    _MaterialItemMap.clear();
    if (ItemListUIControl) ItemListUIControl->SetItems(FinallyItemList, false, 0);
    const auto role = _RoleData();
    if (!role || role->DateLevel >= AutoFillLevel) return;
    // Works out the experience missing to reach AutoFillLevel: all rows below that level, less the
    // rows already passed and the experience held. If AutoFillLevel were 4, a role at level 2 with
    // 30 experience and rows of 100, 200 and 300 would need 600 - 100 - 30 = 470.
    long long needed = -static_cast<long long>(role->DateExp);
    for (const auto& row : DateExpList) {
        if (!row) continue;
        if (row->Level < AutoFillLevel) needed += row->Exp;
        if (row->Level < role->DateLevel) needed -= row->Exp;
    }
    for (const auto& gift : FinallyItemList) {
        if (!gift || needed < 1) break;
        const int unit = UnitExp(*gift);
        int chosen = 0;
        // Rounds up: 470 needed with gifts of 200 takes 3 and leaves -130, which ends the search.
        // The Count bound ends the loop even for a gift worth 0.
        while (needed >= 1 && chosen < gift->Count) {
            ++chosen;
            needed -= unit;
        }
        if (chosen > 0) _MaterialItemMap[gift->UID()] = chosen;
    }
    // The list was first drawn with no choices, so it is redrawn to show the counts just picked.
    if (ItemListUIControl) ItemListUIControl->Refresh();
    ProcessAddExpItem();
}

void DateUIControl::OnSendGift() {
    RoleManager* roles = Roles();
    const auto role = _RoleData();
    if (_MaterialItemMap.empty() || !roles || !role) return;
    bool liked = false;
    // One liked gift among those chosen is enough to select the liked reaction.
    for (const auto& gift : FinallyItemList)
        if (gift && _MaterialItemMap.count(gift->UID()) > 0 && IsLiked(*gift)) liked = true;
    ConnectionUI::Show(ConnectFlag);
    roles->AddDateExp(role->StaticID, _MaterialItemMap, [self = Self(), liked](std::shared_ptr<RoleData> updated) {
        // Hidden before any test, so the connection display goes away even when the page has
        // closed or the request failed.
        ConnectionUI::Hide(ConnectFlag);
        DateUIControl* page = self.Get();
        // Without an updated role the choices stay as they are, and the player can send them
        // again.
        if (!page || !updated) return;
        LobbyCharacterControl* viewer = Viewer();
        const std::string& effect = MiscSetting::Instance().FX_UI_Role_AddExp;
        if (viewer && viewer->CharacterParent && !effect.empty())
            EffectControl::CreateEffectByPrefab(effect, eng::Vector3{}, eng::Quaternion::identity,
                                                viewer->CharacterParent.Get());
        const auto talk = page->theRoleDateStaticData ? page->theRoleDateStaticData->TalkAndSound(liked)
                                                      : RoleDateStaticData::TalkSound{};
        // Ends an earlier line still being spoken, so two talks do not drive the same bubble. It
        // stops every coroutine of the page, so any new one started here is affected too.
        page->StopAllCoroutines();
        page->StartCoroutine(page->_Bubble.Talk(LocalizationText::Get(talk.first), "", talk.second, TalkSeconds));
        page->_MaterialItemMap.clear();
        page->FinallyItemList.clear();
        // Reloads stock, affection and locks from the account and makes a fresh preview copy.
        page->SetData(page->_RoleID);
    });
}

void DateUIControl::PlayShow(const std::string& showId) {
    if (showId.empty()) return;
    if (auto show = DialogStaticData::GetShowData(showId)) {
        ShowPanel::BeginShow(std::move(show), [](const std::string&) {});
    } else {
        eng::log::Error("DateUIControl: no show \"{}\"", showId);
    }
}

void DateUIControl::PlayScene(int scene) {
    const auto role = _RoleData();
    const auto [showId, level] = SceneOf(scene);
    // The level is tested again here, so a click on a scene that is still locked plays nothing,
    // whatever the button shows.
    if (role && role->DateLevel >= level) PlayShow(showId);
}

void DateUIControl::OnTestMovie() {
    if (TestMovieInput) PlayShow(TestMovieInput->text());
}

void DateUIControl::ChangeRole(bool isRight) {
    const RoleManager* roles = Roles();
    if (!roles) return;
    // Sorted anew on each step, so the neighbour is found in the current role order.
    _SortRoleDatat = roles->SortRoleList(false);
    const auto next = RoleManager::NeighbourRole(_SortRoleDatat, _RoleID, isRight ? 1 : -1);
    if (!next) return;
    // The page moves first, so the listener runs when it already shows the new role.
    SetData(next->StaticID);
    if (onChangeRole) onChangeRole(next);
}

ENG_RECORD_DEFINE(DateUIControl, ENG_LISTED_FIELDS(GC_DATE_UI_CONTROL_FIELDS))

} // namespace Game
