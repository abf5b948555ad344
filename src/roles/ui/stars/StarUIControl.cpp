/*
 * Lays out one page of the star chart and lets the player open its nodes. Init, a page change, a
 * role change and a successful upgrade all end in Refresh, which places the rows on the icons,
 * settles the selection, draws the lines and updates the page controls. PageIndex and
 * _SelectStarItemIcon carry the state between calls, while StarItemIconIdMap is rebuilt by each
 * layout and leads from a StarID to its icon's index. OnItemClick shows the details of a node, and
 * ClickOpenButton acts on the node selected last.
 */
#include "roles/ui/stars/StarUIControl.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/LevelEventStaticData.h"
#include "character/data/AttributeGroupStaticData.h"
#include "character/data/AttributeStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "content/LocalizationText.h"
#include "content/StarData.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "roles/StarManager.h"
#include "roles/data/StarInfo.h"
#include "roles/data/StarStaticData.h"
#include "roles/ui/RoleSettingUIControl.h"

namespace Game {

namespace {
const char* const kChart = StarManager::ChartRoleType;

template <class C> void ShowControl(const eng::Ref<C>& control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}
} // namespace

void StarUIControl::ShowPanel(std::function<void(StarUIControl*)> callback) {
    Open(
        PanelCanvas::Main,
        [callback](StarUIControl& panel) {
            ClientServices::Current().Get<LobbyLinks>().ShowPanel(panel.gameObject(), true);
            panel.Init(panel.RoleSettingPicker.Get());
            // Registers an action that opens this screen again. Its finish runs whether that
            // succeeds or fails, since ShowPanel calls its callback in both cases, with null on
            // failure.
            ClientServices::Current().Get<LobbyLinks>().ReopenActions().emplace_back([](std::function<void()> finish) {
                ShowPanel([finish](StarUIControl*) {
                    if (finish) finish();
                });
            });
            if (callback) callback(&panel);
        },
        [callback] {
            if (callback) callback(nullptr);
        });
}

void StarUIControl::OnAwake() {
    Listen(OpenButton, &StarUIControl::ClickOpenButton);
    for (eng::ui::Button* button : {LeftButton.Get(), RightButton.Get()})
        if (button)
            button->onClick.AddListener([self = Self(), button = eng::Ref<eng::ui::Button>(button)] {
                if (StarUIControl* screen = self.Get()) screen->OnChangeButton(button.Get());
            });
}

void StarUIControl::Init(Game::RoleSettingUIControl* picker) {
    if (!_IsInit) {
        _RoleSettingUIControl.Reset(picker);
        // The child order matters: an icon's index in this list is the StarPosition it shows. A
        // second pass would append the same icons again, hence the _IsInit guard.
        if (StarListObj)
            for (eng::GameObject* child : StarListObj->Children())
                if (auto* icon = child->GetComponent<StarItemIcon>()) _StarItemIcons.push_back(icon);
        _IsInit = true;
    }
    PageIndex = 1;
    _SelectStarItemIcon.Reset(nullptr);
    Refresh();
}

void StarUIControl::OnChangeCallBack(const std::shared_ptr<RoleData>&) {
    PageIndex = 1;
    _SelectStarItemIcon.Reset(nullptr);
    Refresh();
}

void StarUIControl::OnChangeButton(eng::ui::Button* button) {
    // The page stays between 1 and TotalMaxPage: with two pages, the right button on page 2 leaves
    // it at 2.
    if (button && button == LeftButton.Get()) PageIndex = std::max(PageIndex - 1, 1);
    if (button && button == RightButton.Get()) PageIndex = std::min(PageIndex + 1, TotalMaxPage);
    // With the selection cleared, LayOutIcons falls back to the last star of the page now shown.
    _SelectStarItemIcon.Reset(nullptr);
    Refresh();
}

void StarUIControl::Refresh() {
    const Game::StarManager* manager = Manager<Game::StarManager>();
    const auto info = manager ? manager->StarInfo() : nullptr;
    if (DKPText) DKPText->text = std::to_string(info ? info->DKP : 0);
    // Layout comes first, because it switches the line pieces off and fills StarItemIconIdMap,
    // which DrawLines looks parents up in.
    LayOutIcons();
    DrawLines();
    ShowPageControls();
}

std::string StarUIControl::GetItemImage(const Game::StarData& row) const {
    if (row.Base < 0 || static_cast<std::size_t>(row.Base) >= StarItemSprites.size()) return {};
    return StarItemSprites[static_cast<std::size_t>(row.Base)];
}

void StarUIControl::LayOutIcons() {
    StarItemIconIdMap.clear();
    static const StarStaticData::Rows kNoRows;
    const auto* found = StarStaticData::GetStarDatas(kChart, std::to_string(PageIndex));
    const StarStaticData::Rows& rows = found ? *found : kNoRows;
    for (std::size_t i = 0; i < _StarItemIcons.size(); ++i) {
        // A row with StarPosition 7 goes to the icon at index 7; if two rows share a position, the
        // first is used. A position without a row passes null, which hides that icon's picture and
        // lines.
        auto it = std::find_if(rows.begin(), rows.end(),
                               [i](const auto& row) { return row->StarPosition == static_cast<int>(i); });
        std::shared_ptr<Game::StarData> row = it == rows.end() ? nullptr : *it;
        _StarItemIcons[i]->SetData(row, this);
        if (row) StarItemIconIdMap.emplace(row->StarID, i);
    }
    auto last = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row->IsLastStar(); });
    if (StarLastItemIcon) StarLastItemIcon->SetData(last == rows.end() ? nullptr : *last, this);
    StarItemIcon* previous = _SelectStarItemIcon.Get();
    // After an upgrade the selected icon still has a row and stays selected, so its caption and
    // button are redrawn for the new state.
    OnItemClick(previous && previous->StarData() ? previous : StarLastItemIcon.Get());
    if (LastStarTotalCount) {
        const bool lastOpen = StarLastItemIcon && StarLastItemIcon->StarData() && StarLastItemIcon->IsEquip();
        LastStarTotalCount->gameObject().SetActive(!lastOpen);
        if (!lastOpen) {
            const Game::StarManager* manager = Manager<Game::StarManager>();
            const auto info = manager ? manager->StarInfo() : nullptr;
            int open = 0;
            // Neither the final row nor a last star is counted, and the total is one less than the
            // rows: 21 rows with 7 ordinary nodes open read "7/20".
            for (std::size_t i = 0; i + 1 < rows.size(); ++i)
                if (!rows[i]->IsLastStar() && info && info->IsEquip(kChart, rows[i]->StarID)) ++open;
            const int total = rows.empty() ? 0 : static_cast<int>(rows.size()) - 1;
            LastStarTotalCount->text = std::to_string(open) + "/" + std::to_string(total);
        }
    }
}

// Tells on which side of the row its parent lies. A first-page row joined to the start id has no
// parent to draw to and gives Node; any other row without a parent is logged as an error.
StarUIControl::Direction StarUIControl::GetParentDirection(const Game::StarData& row, const Game::StarData* parent) {
    if (row.Page == "1" && row.Junction == StarManager::StartStarID) return Direction::Node;
    if (!parent) {
        eng::log::Error("Star LineError StarID: {} JunctionID : {}", row.StarID, row.Junction);
        return Direction::Node;
    }
    // Positions on different pages cannot be compared, so the line simply leaves to the left,
    // matching the right-hand piece DrawLines puts on a page's last position.
    if (parent->Page != row.Page) return Direction::Left;
    // Vertical neighbours differ by 1 and horizontal ones by 5. A parent at 7 and a row at 12 give
    // -5, so the parent is on the left; another distance, such as 7 to 13, draws no line.
    switch (parent->StarPosition - row.StarPosition) {
    case -1:
        return Direction::Up;
    case 1:
        return Direction::Down;
    case -5:
        return Direction::Left;
    case 5:
        return Direction::Right;
    default:
        return Direction::Node;
    }
}

StarUIControl::Direction StarUIControl::GetChildDirection(Direction side) {
    switch (side) {
    case Direction::Up:
        return Direction::Down;
    case Direction::Down:
        return Direction::Up;
    case Direction::Left:
        return Direction::Right;
    case Direction::Right:
        return Direction::Left;
    case Direction::Node:
        break;
    }
    return Direction::Node;
}

// A connection consists of two pieces: the child's side toward its parent and the parent's
// opposite side.
void StarUIControl::DrawLines() {
    for (StarItemIcon* icon : _StarItemIcons) {
        const auto& row = icon->StarData();
        if (!row) continue;
        const auto parent =
            row->Junction == StarManager::StartStarID ? nullptr : StarStaticData::GetStarData(kChart, row->Junction);
        const Direction side = GetParentDirection(*row, parent.get());
        icon->SetLineActive(side);
        if (row->StarPosition == StarManager::LastStarPosition && PageIndex != TotalMaxPage)
            icon->SetLineActive(Direction::Right);
        if (!parent) continue;
        // A parent on another page is not in the map, so only the child's piece is drawn.
        auto shown = StarItemIconIdMap.find(parent->StarID);
        if (shown != StarItemIconIdMap.end()) _StarItemIcons[shown->second]->SetLineActive(GetChildDirection(side));
    }
}

void StarUIControl::ShowPageControls() {
    if (NowPageText) NowPageText->text = std::to_string(PageIndex);
    if (TotalPageText) TotalPageText->text = LocalizationText::GetFormat("UI_Star_PageTip_2", TotalMaxPage);
    ShowControl(LeftButton, PageIndex != 1);
    ShowControl(RightButton, PageIndex != TotalMaxPage);
}

void StarUIControl::OnItemClick(StarItemIcon* icon) {
    if (!icon) return;
    _SelectStarItemIcon.Reset(icon);
    for (StarItemIcon* each : _StarItemIcons)
        each->SetSelect(each == icon);
    if (StarLastItemIcon) StarLastItemIcon->SetSelect(StarLastItemIcon.Get() == icon);
    if (!icon->StarData()) return;
    if (StarLastItemIcon_Tip) {
        StarLastItemIcon_Tip->SetData(icon->StarData(), this);
        // SetData has just set the closed mark from the node's state; the preview shows the
        // picture without it, so this has to come after.
        StarLastItemIcon_Tip->SetLock(false);
    }
    ShowSelected(*icon->StarData());
}

void StarUIControl::ShowSelected(const Game::StarData& row) {
    if (StarEffectTip) {
        std::string text;
        if (const auto attributes = AttributeGroupStaticData::GetAttributeStaticData(row.AttributeID)) {
            for (const auto& [key, value] : attributes->GetAttributeMap(false, false, true)) {
                // For this key the value is a skill genre, not an amount, so the skill's name is
                // looked up and put before the label. Other entries are the label followed
                // directly by the value.
                if (key == "UI_Attribute_SKILLUP") {
                    const auto skill = SkillStaticData::GetFirstStaticDataByGenre(value);
                    text += (skill ? skill->NAME() : std::string()) + " " + LocalizationText::Get(key) + "\n";
                } else {
                    text += LocalizationText::Get(key) + value + "\n";
                }
            }
        }
        StarEffectTip->text = text;
    }
    const Game::StarManager* manager = Manager<Game::StarManager>();
    const auto info = manager ? manager->StarInfo() : nullptr;
    const bool open = info && info->IsEquip(kChart, row.StarID);
    const char* caption = open ? "UI_Star_IsOpen" : row.IsLastStar() ? "UI_Star_NeedAllOpen" : "UI_Star_Open";
    if (OpenButtonText) OpenButtonText->text = LocalizationText::Get(caption);
    // The last star cannot be opened with this button, so the button stays disabled for it even
    // while it is closed.
    if (OpenButton) OpenButton->interactable = !open && !row.IsLastStar();
    if (NeedDKPText)
        NeedDKPText->text = row.NeedCount == StarManager::DefaultDKP ? std::string("0") : std::to_string(row.NeedCount);
}

void StarUIControl::ShowMessage(const std::string& key) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"), LocalizationText::Get(key));
}

void StarUIControl::ClickOpenButton() {
    StarItemIcon* icon = _SelectStarItemIcon.Get();
    const auto row = icon ? icon->StarData() : nullptr;
    Game::StarManager* manager = Manager<Game::StarManager>();
    const auto info = manager ? manager->StarInfo() : nullptr;
    if (!row || !info) return;
    const AccountData* account = AccountRecord();
    const auto level = account ? account->NowLevel() : nullptr;
    // The checks run in order and the first that fails decides the message. Without an account
    // level the player counts as level 0, and holding exactly NeedCount points is enough: 50
    // points pay a cost of 50.
    if (info->IsEquip(kChart, row->StarID)) return ShowMessage("UI_Star_IsOpen");
    if (row->IsLastStar()) return ShowMessage("UI_Star_ErrMsg_UpgradeError");
    if ((level ? level->Level : 0) < row->Level) return ShowMessage("UI_Star_ErrMsg_LevelError");
    if (info->DKP < row->NeedCount) return ShowMessage("UI_Star_ErrMsg_DKPError");
    if (!info->IsParentEquip(row.get()) && row->Junction != StarManager::StartStarID)
        return ShowMessage("UI_Star_ErrMsg_ParenError");
    // An empty result means success; otherwise it is the text key of the error. The screen may be
    // gone when the answer arrives, so the message needs no instance and the rest runs only if the
    // screen still exists.
    manager->StarUpgrade(row, [self = Self()](const std::string& result) {
        if (!result.empty()) return ShowMessage(result);
        ShowMessage("UI_Star_IsOpen");
        StarUIControl* screen = self.Get();
        if (!screen) return;
        if (RoleSettingUIControl* picker = screen->_RoleSettingUIControl.Get()) picker->ResetAttribute();
        screen->Refresh();
    });
}

ENG_RECORD_DEFINE(StarUIControl, ENG_FIELD(TotalMaxPage), ENG_LISTED_FIELDS(GC_STAR_UI_CONTROL_FIELDS))

} // namespace Game
