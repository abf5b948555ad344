/*
 * Fills a panel with one row per stage that drops a given item. SetData is the way in: it clears
 * the old rows, asks the stage manager for the stages and copies the row template for each,
 * handing the copy the account's record of that stage. The kept item and the row references are
 * replaced on each call.
 */
#include "progression/ui/hub/GetSourceUI.h"

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "items/data/ItemStaticData.h"
#include "progression/StageManager.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

void GetSourceUI::OnAwake() {
    Listen(CloseButton, &GetSourceUI::OnClose);
    // The template serves only as a source for copies, so it stays hidden; SetData switches each
    // filled copy on.
    if (GetSourceItemPrefab) GetSourceItemPrefab->gameObject().SetActive(false);
}

void GetSourceUI::Init() {
    _Items.clear();
    RemoveAllChild(ItemAnchor.Get());
}

void GetSourceUI::RemoveAllChild(eng::GameObject* inParent) {
    if (!inParent) return;
    const auto children = inParent->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        eng::Destroy(*it);
}

void GetSourceUI::SetData(std::shared_ptr<ItemStaticData> inItemStaticData) {
    // Clearing comes before the checks, so a null item leaves an empty panel instead of the rows
    // of the item before.
    Init();
    _ItemStaticData = std::move(inItemStaticData);
    const StageManager* stages = _ItemStaticData ? Manager<StageManager>() : nullptr;
    if (!stages) return;
    const AccountData* account = AccountRecord();
    if (!GetSourceItemPrefab || !ItemAnchor) {
        eng::log::Error("GetSourceUI: the template has no row or no row parent");
        return;
    }
    for (const auto& stage : stages->DropItemSceneList({_ItemStaticData->ID})) {
        eng::GameObject* copy = eng::Instantiate(GetSourceItemPrefab->gameObject(), ItemAnchor.Get());
        auto* row = copy ? copy->GetComponent<Game::GetSourceItem>() : nullptr;
        if (!row) continue;
        copy->SetName(stage->ID);
        copy->SetActive(true);
        auto record = account ? account->GetSceneData(stage->ID) : nullptr;
        if (!record) {
            // A stage that is not open shows as a blank record.
            record = std::make_shared<SceneData>();
            // The row is handed nothing but the record, so the stage ID has to be in it.
            record->SceneID = stage->ID;
            record->StarString = "000";
        }
        row->SetData(std::move(record));
        _Items.emplace_back(row);
    }
    UiAssetLoader::ResetFont(&gameObject());
}

void GetSourceUI::OnClose() {
    ClientServices::Current().Get<LobbyLinks>().Back();
}

ENG_RECORD_DEFINE(GetSourceUI, ENG_LISTED_FIELDS(GC_GET_SOURCE_UI_FIELDS))

} // namespace Game
