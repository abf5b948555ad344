/*
 * Shows one tower floor in a list row that is reused as the list scrolls. SetData writes the texts
 * and marks at once, while Update notices a changed boss element and requests its icon, whose
 * answer may come after the row has moved on to another floor. shownElement_ ties the two
 * together: it limits requests to changes and identifies late answers.
 */
#include "progression/ui/towers/UnlimitedTowerLayer.h"

#include "account/data/AccountData.h"
#include "content/LocalizationText.h"
#include "items/ItemIconControl.h"
#include "progression/UnlimitedTowerManager.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/UnlimitedTowerFirstKillData.h"
#include "progression/ui/towers/UnlimitedTowerPanel.h"

namespace Game {

void UnlimitedTowerLayer::SetData(std::shared_ptr<Game::SceneStaticData> inFloor, bool IsShowTop, bool IsShowGround,
                                  bool IsShowSelect, std::function<void(UnlimitedTowerLayer&)> inCallback) {
    // Stored before the null check and before GetFirstKillName, which reads the floor from this
    // field.
    SceneStaticData = std::move(inFloor);
    ClickAction = std::move(inCallback);
    if (!SceneStaticData) return;
    if (NameText) NameText->text = SceneStaticData->SceneName();
    if (FirstKillText) FirstKillText->text = GetFirstKillName();
    if (TopObj) TopObj->SetActive(IsShowTop);
    if (GroundObj) GroundObj->SetActive(IsShowGround);
    const int next = UnlimitedTowerManager::NextLayer(AccountRecord(), UnlimitedTowerPanel::NowSelectOldTower);
    // With next at 5, floors up to 5 show no lock and floor 6 upwards do.
    if (LockObj) LockObj->SetActive(next < SceneStaticData->Layer());
    if (SelectObj) SelectObj->SetActive(IsShowSelect);
}

std::string UnlimitedTowerLayer::GetFirstKillName() const {
    const AccountData* account = AccountRecord();
    if (account && SceneStaticData)
        for (const auto& kill : account->UnlimitedTowerFirstKillList)
            if (kill && kill->Layer == SceneStaticData->Layer()) return kill->Name;
    return LocalizationText::Get("UI_Stage_Empty");
}

void UnlimitedTowerLayer::Update() {
    if (!SceneStaticData || !ElemImage) return;
    const auto& bosses = SceneStaticData->BossTypeList();
    // A floor without bosses counts as element 0 and requests no icon.
    const int element = bosses.empty() ? 0 : static_cast<int>(bosses.front());
    if (element == shownElement_) return;
    // Recorded before the request, so later frames do not ask again and the callback can compare
    // against it.
    shownElement_ = element;
    if (bosses.empty()) return;
    ItemIconControl::GetIconElementSprites(
        element, [self = Self(), element](int answered, std::optional<std::string> path) {
            // The row may be gone by the time the answer arrives, so it is looked up again through
            // the handle.
            UnlimitedTowerLayer* row = self.Get();
            // An answer for an element the row no longer shows is dropped.
            if (!row || answered != element || row->shownElement_ != element || !path || !row->ElemImage) return;
            row->ElemImage->sprite = *path;
        });
}

ENG_RECORD_DEFINE(UnlimitedTowerLayer, ENG_LISTED_FIELDS(GC_UNLIMITED_TOWER_LAYER_FIELDS))

} // namespace Game
