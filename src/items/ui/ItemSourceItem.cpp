/*
 * Shows one place where an item can be obtained and takes the player there. SetData picks the shop
 * or stage look from the scene id and keeps the id, which OnGo later reads to choose the screen to
 * open. The lock state comes from the scene records in the current account's data and is worked
 * out only in SetData, so a record gained later shows after the next SetData.
 */
#include "items/ui/ItemSourceItem.h"

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "items/ItemScreenServices.h"
#include "items/ui/ItemSourcePanel.h"
#include "progression/data/SceneStaticData.h"

namespace Game {
namespace {

AccountManager* Account() {
    return ItemAccountModel::Current();
}

// With no account or no account data there is no record, so the row is shown as locked.
bool HasSceneRecord(const std::string& sceneId) {
    AccountManager* account = Account();
    return account && account->AccountData && account->AccountData->GetSceneData(sceneId) != nullptr;
}

void SetSourcePartShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void ItemSourceItem::OnAwake() {
    Listen(GoButton, &ItemSourceItem::OnGo);
    Listen(LockButton, &ItemSourceItem::OnLockClick);
}

void ItemSourceItem::SetData(const std::string& sceneId) {
    _SceneID = sceneId;
    // A recycled row that an earlier scene without a row hid is shown again when it gets a place to show.
    SetSourcePartShown(StoreIcon, sceneId.empty());
    SetSourcePartShown(StageIcon, !sceneId.empty());
    if (sceneId.empty()) {
        if (Info) Info->text = LocalizationText::Get("UI_ItemSource_Store");
        // The shop has no scene of its own; its lock opens with the record of scene "1".
        SetSourcePartShown(Lock, !HasSceneRecord("1"));
        gameObject().SetActive(true);
        return;
    }
    AccountManager* account = Account();
    const auto scene =
        SceneStaticData::GetStaticData(sceneId, account ? account->VersionControlManager.get() : nullptr);
    // A scene id without a static row has no name to show, so the whole row is hidden.
    if (!scene) {
        gameObject().SetActive(false);
        return;
    }
    SetSourcePartShown(Lock, !HasSceneRecord(sceneId));
    if (Info) Info->text = scene->SceneName();
    gameObject().SetActive(true);
}

void ItemSourceItem::OnGo() {
    auto& services = ClientServices::Current();
    if (_SceneID.empty()) {
        services.Get<ShopScreens>().ShowStore();
    } else {
        AccountManager* account = Account();
        const auto scene =
            SceneStaticData::GetStaticData(_SceneID, account ? account->VersionControlManager.get() : nullptr);
        services.Get<AdventureJump>().ShowAdventure(scene);
    }
    // Once the target screen has been asked for, the source panel is hidden so that it does not
    // stay over it. The panel arrives through a callback and may be null.
    if (CanvasControl* top = CanvasControl::TopCanva()) {
        top->GetPanelAsync<ItemSourcePanel>(ItemSourcePanel::Name, [](ItemSourcePanel* panel) {
            if (panel) panel->gameObject().SetActive(false);
        });
    }
}

void ItemSourceItem::OnLockClick() {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                   LocalizationText::Get("UI_ItemSourceMsg_NotOpen"));
}

ENG_RECORD_DEFINE(ItemSourceItem, ENG_LISTED_FIELDS(GC_ITEM_SOURCE_ITEM_FIELDS))

} // namespace Game
