/*
 * Opens the picture box when its conditions hold and leads a tap on to the store. ShowPanel does
 * the checks and stores the day, activation then triggers the picture through OnEnable, and
 * OnClick closes the box before it asks the canvas for the store panel.
 */
#include "shops/ui/CustomStoreMessageBox.h"

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "engine/storage/StoredSettings.h"
#include "progression/data/SceneData.h"
#include "shops/CustomStoreManager.h"
#include "shops/HeldCustomStore.h"
#include "shops/ui/CustomStoreProductObject.h"
#include "shops/ui/StoreUIControl.h"

namespace Game {

namespace {

int Today() {
    return TimeHelper::NowTime().DayOfYear();
}

} // namespace

void CustomStoreMessageBox::ShowPanel() {
    const AccountData* data = AccountRecord();
    // Without account data switches stays null, so the next check also guards the use of data
    // below it.
    const VersionControlManager* switches = data ? Manager<VersionControlManager>() : nullptr;
    if (!switches || !switches->IsVersionActive(VersionControlManager::CustomStore)) return;
    const auto scene = data->GetSceneData("6");
    if (!scene || scene->Star() < 1) return;
    CustomStoreManager* manager = HeldCustomStoreManager();
    if (!manager || manager->GetImageTexture().empty()) return;
    // The default of -1 matches no day of the year, so a device with nothing stored passes.
    if (eng::StoredSettings::Instance().GetInt(OpenMessageBoxDate, -1) == Today()) return;
    Open(PanelCanvas::Main, [](CustomStoreMessageBox& panel) {
        // Stored only when the panel has arrived, so an opening that never gets this far does not
        // use up the day.
        eng::StoredSettings::Instance().SetInt(OpenMessageBoxDate, Today());
        panel.gameObject().SetActive(true);
    });
}

void CustomStoreMessageBox::OnAwake() {
    Listen(PictureButton, &CustomStoreMessageBox::OnClick);
    Listen(CloseButton, &CustomStoreMessageBox::Hide);
}

void CustomStoreMessageBox::OnEnable() {
    // OnEnable runs at each activation, but the picture is decoded only the first time.
    if (pictureShown_) return;
    pictureShown_ = true;
    CustomStoreManager* manager = HeldCustomStoreManager();
    CustomStoreProductObject::ShowPicture(RawImage.Get(), manager ? manager->GetImageTexture() : std::string());
}

void CustomStoreMessageBox::OnClick() {
    Hide();
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->ShowPanelAsync<StoreUIControl>(StoreUIControl::Name, [](StoreUIControl* store) {
        // The panel is loaded asynchronously and may come back null; the steps that lead to the
        // gift tab need it loaded, so they stay inside the callback.
        if (!store) return;
        store->IsDynamicStore = true;
        store->ProcessActivityButton();
        store->OnShowRefresh();
        store->OnCustomStore();
        ClientServices::Current().Get<LobbyLinks>().ShowPanel(store->gameObject(), true);
    });
}

ENG_RECORD_DEFINE(CustomStoreMessageBox, ENG_LISTED_FIELDS(GC_CUSTOM_STORE_MESSAGE_BOX_FIELDS))

} // namespace Game
