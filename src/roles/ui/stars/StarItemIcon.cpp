/*
 * Draws one chart node from a StarData row and passes taps back to the screen that laid it out.
 * SetData stores the screen and the row, then derives the closed mark and the picture from them;
 * the line pieces start off and are switched on afterwards, side by side, through SetLineActive.
 * Whether the node is open is not kept here but asked of the star manager on each call.
 */
#include "roles/ui/stars/StarItemIcon.h"

#include "account/model/AccountManager.h"
#include "content/StarData.h"
#include "core/ui/ShowObject.h"
#include "engine/core/GameObject.h"
#include "roles/StarManager.h"
#include "roles/data/StarInfo.h"
#include "roles/ui/stars/StarUIControl.h"

namespace Game {

void StarItemIcon::Awake() {
    if (!Button) Button.Reset(gameObject().GetComponent<eng::ui::Button>());
    if (Button)
        Button->onClick.AddListener([self = eng::Ref<StarItemIcon>(this)] {
            if (StarItemIcon* icon = self.Get()) icon->OnItemClick();
        });
}

void StarItemIcon::SetData(std::shared_ptr<Game::StarData> row, StarUIControl* screen) {
    _StarUIControl.Reset(screen);
    _StarData = std::move(row);
    if (!_StarData) {
        SetActive(false);
        SetLock(false);
        return;
    }
    // SetLineActive can only switch pieces on, so those left from the previous row have to go off
    // first.
    SetActiveAllLine(false);
    SetActive(true);
    // IsEquip reads the stored row and screen, so both must be set by now; without a screen the
    // node counts as closed.
    SetLock(!IsEquip());
    if (ItemIconBox) ItemIconBox->sprite = screen ? screen->GetItemImage(*_StarData) : std::string();
}

bool StarItemIcon::IsEquip() const {
    const StarUIControl* screen = Screen();
    const Game::StarManager* manager = screen ? StarUIControl::Manager<Game::StarManager>() : nullptr;
    const auto info = manager ? manager->StarInfo() : nullptr;
    return _StarData && info && info->IsEquip(StarManager::ChartRoleType, _StarData->StarID);
}

void StarItemIcon::SetActive(bool shown) {
    Show(LineObj, shown);
    if (ItemIconBox) ItemIconBox->gameObject().SetActive(shown);
}

void StarItemIcon::SetLock(bool shown) {
    Show(LockObj, shown);
}

void StarItemIcon::SetSelect(bool shown) {
    Show(SelectObj, shown);
}

void StarItemIcon::SetActiveAllLine(bool shown) {
    for (const auto* line : {&Up_LineObj, &Down_LineObj, &Left_LineObj, &Right_LineObj})
        Show(*line, shown);
}

eng::GameObject* StarItemIcon::LineOf(Direction side) const {
    switch (side) {
    case Direction::Up:
        return Up_LineObj.Get();
    case Direction::Down:
        return Down_LineObj.Get();
    case Direction::Left:
        return Left_LineObj.Get();
    case Direction::Right:
        return Right_LineObj.Get();
    // Node has no piece and yields null, which SetLineActive ignores and IsLineActive reports as
    // false.
    case Direction::Node:
        break;
    }
    return nullptr;
}

void StarItemIcon::SetLineActive(Direction side) {
    if (eng::GameObject* line = LineOf(side)) line->SetActive(true);
}

bool StarItemIcon::IsLineActive(Direction side) const {
    const eng::GameObject* line = LineOf(side);
    // An unassigned LineObj counts as shown; a hidden one makes every piece report false, whatever
    // its own state.
    return line && line->activeSelf() && (!LineObj || LineObj->activeSelf());
}

void StarItemIcon::OnItemClick() {
    if (StarUIControl* screen = Screen()) screen->OnItemClick(this);
}

ENG_RECORD_DEFINE(StarItemIcon, ENG_FIELD(LineObj), ENG_FIELD(Up_LineObj), ENG_FIELD(Down_LineObj),
                  ENG_FIELD(Left_LineObj), ENG_FIELD(Right_LineObj), ENG_FIELD(LockObj), ENG_FIELD(ItemIconBox),
                  ENG_FIELD(SelectObj), ENG_FIELD(Button))

} // namespace Game
