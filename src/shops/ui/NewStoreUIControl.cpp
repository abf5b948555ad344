/*
 * Runs the summon screen. OnEnable reloads the banner list, adds and hides tabs, then selects a
 * banner; from there StoreIndex decides what CurrentSummonData returns, and the cells, tips,
 * pictures, countdown and odds list all follow it. ShowSummonPanel fills the product cells, and
 * the two ChangeBanner overloads handle timing and drawing of the pictures. Update keeps the
 * countdown, currency and rotation going each frame. Asynchronous callbacks and tab listeners hold
 * Refs and check them, since the screen or its parts may be gone by then.
 */
#include "shops/ui/NewStoreUIControl.h"

#include <algorithm>
#include <optional>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/Screens.h"
#include "account/model/AccountManager.h"
#include "content/FileSystem.h"
#include "content/LocalizationImage.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/NumberText.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"
#include "items/ItemManager.h"
#include "items/data/ItemStaticData.h"
#include "shops/StoreManager.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/NewStoreSummonData.h"
#include "shops/data/NewStoreSummonSpecialData.h"
#include "shops/data/NewStoreSummonSpecialLoopAndOnlySetting.h"
#include "shops/ui/DropListPanel.h"
#include "shops/ui/LeftBtnUIControl.h"
#include "shops/ui/ShopWidgets.h"
#include "shops/ui/StoreProductItemControl.h"

namespace Game {
namespace {

// An empty tip hides the object and also clears the text, so the previous banner's tip does not
// linger.
void ShowTip(eng::GameObject* object, eng::ui::Text* text, const std::string& tip) {
    SetShown(object, !tip.empty());
    if (text) text->text = tip;
}

} // namespace

void NewStoreUIControl::ShowPanel(std::function<void(NewStoreUIControl*)> callback) {
    OpenOrNull(PanelCanvas::Main, [callback = std::move(callback)](NewStoreUIControl* screen) {
        // The screen is pushed on the lobby's history before the caller's callback runs. The
        // callback also runs with null, so callers must check.
        if (screen) ClientServices::Current().Get<LobbyLinks>().ShowPanel(screen->gameObject(), true);
        if (callback) callback(screen);
    });
}

void NewStoreUIControl::GetPanel(std::function<void(NewStoreUIControl*)> callback) {
    CanvasControl* canvas = panel_detail::CanvasFor(PanelCanvas::Main, Name);
    // Without a canvas the callback still gets its answer, a null screen, at once.
    if (!canvas) {
        if (callback) callback(nullptr);
        return;
    }
    canvas->GetPanelAsync<NewStoreUIControl>(Name, std::move(callback));
}

bool NewStoreUIControl::IsShow() {
    const CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->ContainPanel(Name);
}

void NewStoreUIControl::OnAwake() {
    // The last argument is bound to the handler: false steps left and true right, and the legal
    // buttons below pass their page number.
    Listen(LeftArrowButton, &NewStoreUIControl::OnClickArrow, false);
    Listen(RightArrowButton, &NewStoreUIControl::OnClickArrow, true);
    Listen(DropListButton, &NewStoreUIControl::OnClickShowDropList);
    Listen(TermsButton, &NewStoreUIControl::OnJapLawsPanel, 1);
    Listen(PrivacyButton, &NewStoreUIControl::OnJapLawsPanel, 2);
    Listen(FundsLawButton, &NewStoreUIControl::OnJapLawsPanel, 3);
    Listen(CommerceLawButton, &NewStoreUIControl::OnJapLawsPanel, 4);
}

AccountManager* NewStoreUIControl::Model() const {
    // Drawn without any account (no model handed, none held), the screen asks for none.
    if (AccountModel) return AccountModel;
    // A model handed in through AccountModel wins; the shared one is fetched only when an account
    // record exists. Callers must handle null.
    return AccountRecord() ? ModelAccess<NewStoreUIControl>::AccountModel() : nullptr;
}

std::shared_ptr<NewStoreSummonData> NewStoreUIControl::CurrentSummonData() const {
    if (StoreIndex < 0 || StoreIndex >= static_cast<int>(SummonDataList.size())) return nullptr;
    return SummonDataList[StoreIndex];
}

// The order matters: tabs are made from the fresh SummonDataList, hiding used-up tabs may reset
// StoreIndex, and only then is that index selected. The red points need the tabs to exist.
void NewStoreUIControl::OnEnable() {
    GameControl::ResumeGame();
    AccountManager* model = Model();
    // Only a model handed to the screen is passed on; otherwise the cells keep whatever they had.
    if (AccountModel)
        for (const auto& cell : SummonCells())
            if (cell) cell->AccountModel = AccountModel;
    const ItemManager* items = model ? model->ItemManager.get() : nullptr;
    if (FriendPointText)
        FriendPointText->text = std::to_string(items ? items->GetItemCount(ItemStaticData::FriendPointItemID) : 0);
    SummonDataList.clear();
    if (model && model->AccountData) SummonDataList = model->AccountData->GetStoreSummonList();
    MakeTabs();
    HideUsedUpTabs();
    RefreshRemind();
    OnShowPanel(StoreIndex);
    RefreshDimondText();
}

// Entries may be unset, so each caller tests a cell before using it.
std::array<eng::Ref<StoreProductItemControl>, 6> NewStoreUIControl::SummonCells() const {
    return {OneSummonButton, TenSummonButton, OneFriendButton, TenFriendButton, OneLimitButton, TenLimitButton};
}

void NewStoreUIControl::MakeTabs() {
    if (!LeftBtnObject || !LeftBtnContent) return;
    for (int i = 0; i < static_cast<int>(SummonDataList.size()); ++i) {
        const auto& banner = SummonDataList[i];
        // Banners outside their time get no tab but keep their place in the list. If 0 and 2 of
        // three are open, the tabs carry Index 0 and 2, which still match SummonDataList.
        if (!banner || !banner->IsInTime()) continue;
        const std::string name = std::to_string(i);
        // The child's name is the banner's position, so enabling the screen again does not make a
        // second tab for the same position.
        if (LeftBtnContent->FindChild(name)) continue;
        eng::GameObject* object = eng::Instantiate(*LeftBtnObject, LeftBtnContent.Get());
        if (!object) continue;
        object->transform().localScale = {1.0f, 1.0f, 1.0f};
        object->SetName(name);
        object->SetActive(true);
        auto* tab = object->GetComponent<LeftBtnUIControl>();
        if (!tab) continue;
        LeftBtnControlList.emplace_back(tab);
        tab->Set(i, banner->ButtonIcon, LocalizationText::Get(banner->NameKey));
        tab->NewStoreSummonData = banner;
        if (auto* button = object->GetComponent<eng::ui::Button>()) {
            eng::Ref<LeftBtnUIControl> tabRef(tab);
            // Both the screen and the tab are checked at the click, as the listener keeps neither
            // alive.
            button->onClick.AddListener([self = Self(), tabRef] {
                if (NewStoreUIControl* screen = self.Get(); screen && tabRef) screen->OnShowPanel(*tabRef);
            });
        }
    }
}

// Applies only to products the setting marks as once-only. The purchases are compared with the
// number of special offers sharing the StoreID: with three offers, a BuyCount of 2 leaves the
// product available and 3 uses it up. Without account data, the setting or a purchase record the
// answer is false.
bool NewStoreUIControl::IsUsedUp(const std::string& inStoreID) const {
    const AccountManager* model = Model();
    const AccountData* account = model ? model->AccountData.get() : nullptr;
    if (!account || !account->StoreSpecialLoopAndOnlySetting) return false;
    const auto record = account->GetStoreProduct(inStoreID);
    if (!record || !account->StoreSpecialLoopAndOnlySetting->IsOnly(record->StoreID)) return false;
    const auto offers = std::count_if(account->StoreSummonSpecialList.begin(), account->StoreSummonSpecialList.end(),
                                      [&](const auto& offer) { return offer && offer->StoreID == record->StoreID; });
    return record->BuyCount >= offers;
}

void NewStoreUIControl::HideUsedUpTabs() {
    const AccountManager* model = Model();
    const AccountData* account = model ? model->AccountData.get() : nullptr;
    if (!account || !account->StoreProducts || !account->StoreSpecialLoopAndOnlySetting ||
        account->StoreSpecialLoopAndOnlySetting->Only.empty())
        return;
    for (const auto& tab : LeftBtnControlList) {
        if (!tab || !tab->NewStoreSummonData) continue;
        const auto& banner = *tab->NewStoreSummonData;
        // One used-up product, single or ten, is enough to hide the whole tab.
        if (!IsUsedUp(banner.OneStoreID) && !IsUsedUp(banner.TenStoreID)) continue;
        // The selection goes back to the first banner only when a tab is hidden for the first
        // time; a tab already hidden on an earlier pass leaves the current selection alone.
        if (tab->gameObject().activeSelf()) {
            StoreIndex = 0;
            ShowBannerIndex = 0;
        }
        tab->gameObject().SetActive(false);
    }
}

void NewStoreUIControl::RefreshRemind() {
    AccountManager* model = Model();
    const ItemManager* items = model ? model->ItemManager.get() : nullptr;
    const StoreManager* store = model ? model->StoreManager.get() : nullptr;
    for (const auto& tab : LeftBtnControlList) {
        if (!tab || !tab->NewStoreSummonData) continue;
        const std::string& kind = tab->NewStoreSummonData->Type;
        // Friend banners ask the store for a free summon, while Normal and Limit ones look for a
        // ticket in the inventory. Tabs of another type keep their red point as it is.
        if (kind == "Friend")
            tab->SetRemind(store && store->AnyFreeFriendSummon());
        else if (kind == "Normal" || kind == "Limit")
            tab->SetRemind(tab->IsAnyFreeSummon(items));
    }
}

void NewStoreUIControl::OnShowPanel(int inIndex) {
    for (const auto& tab : LeftBtnControlList)
        if (tab) tab->SetSelect(tab->Index == inIndex);
    // StoreIndex has to be set before the two calls below, because both look up the banner through
    // it. ShowBannerIndex is kept, so reselecting the same banner does not restart its pictures.
    StoreIndex = inIndex;
    ShowSummonPanel();
    ChangeBanner(true);
}

void NewStoreUIControl::OnShowPanel(LeftBtnUIControl& inTab) {
    // All marks are cleared first, so exactly the given tab ends up selected.
    for (const auto& tab : LeftBtnControlList)
        if (tab) tab->SetSelect(false);
    inTab.SetSelect(true);
    ShowBannerIndex = 0;
    StoreIndex = inTab.Index;
    ShowSummonPanel();
    ChangeBanner(true);
}

void NewStoreUIControl::ShowSummonPanel() {
    // A call arriving while the fill is under way returns at once. Both ways out below set the
    // flag back to true; an exit that missed this would block all later fills.
    if (!canChangePanel) return;
    canChangePanel = false;
    const auto banner = CurrentSummonData();
    if (!banner) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_MsgBox_DataError"));
        canChangePanel = true;
        return;
    }
    // Only the two limit cells follow the banner here; the other four summon cells are not
    // touched.
    if (OneLimitButton) OneLimitButton->SetStoreStaticData(banner->OneStoreStaticData());
    if (TenLimitButton) TenLimitButton->SetStoreStaticData(banner->TenStoreStaticData());
    const Languages language = LocalizationText::CurrentLanguage();
    ShowTip(TenLimitTipObj.Get(), TenLimitTipText.Get(), banner->TenStoreTipList.GetValue(language));
    ShowTip(OneLimitTipObj.Get(), OneLimitTipText.Get(), banner->OneStoreTipList.GetValue(language));
    canChangePanel = true;
}

void NewStoreUIControl::RefreshStoreProductItem() {
    ++ProductRefreshCount;
    // Each cell is handed the row it already holds, so its product stays the same.
    for (const auto& cell : SummonCells())
        if (cell) cell->SetStoreStaticData(cell->StoreStaticData());
}

void NewStoreUIControl::ChangeBanner(bool inForce) {
    const auto banner = CurrentSummonData();
    if (!banner) return;
    const int pictures = static_cast<int>(banner->BannerKeyList().size());
    // The arrows are updated before the time check, so they are right even when no picture change
    // is due. A single picture needs none.
    SetShown(LeftArrow.Get(), pictures > 1);
    SetShown(RightArrow.Get(), pictures > 1);
    const eng::DateTime now = TimeHelper::NowTime();
    if (!inForce && now < NextChangeTime) return;
    // The int overload may correct ShowBannerIndex, so it has to run before the index is advanced.
    // With three pictures and index 2, picture 2 is shown and the index becomes (2 + 1) % 3 = 0.
    // The check for zero pictures avoids a division by zero.
    ChangeBanner(ShowBannerIndex);
    ShowBannerIndex = pictures > 0 ? (ShowBannerIndex + 1) % pictures : 0;
    NextChangeTime = now.AddSeconds(BannerChangeSeconds);
}

void NewStoreUIControl::ChangeBanner(int inIndex) {
    const auto banner = CurrentSummonData();
    if (!banner) return;
    const auto bonusKeys = banner->BannerBonusKeyList();
    const auto pictureKeys = banner->BannerKeyList();
    const int bonusCount = static_cast<int>(bonusKeys.size());
    // The range comes from the bonus keys, not the picture keys. With two bonus keys, index 2
    // becomes 0 and -1 becomes 1; with no keys the index is 0.
    if (inIndex >= bonusCount) inIndex = 0;
    if (inIndex < 0) inIndex = std::max(bonusCount - 1, 0);
    ShowBannerIndex = inIndex;

    // The overlay: the settings' sprite at the position the bonus key names, when there is one.
    shownBonusSprite_.clear();
    const auto& sprites = MiscSetting::Instance().NewStoreBannerBonusSprites;
    // A bonus key is text holding a position in the settings' sprite list. A missing key, text
    // that is no number and a position outside the list all end in the logged branch with no
    // sprite.
    const auto position = inIndex < bonusCount ? NumberText::TryParseInt(bonusKeys[inIndex]) : std::nullopt;
    if (position && *position >= 0 && *position < static_cast<int>(sprites.size())) {
        shownBonusSprite_ = sprites[*position];
    } else {
        eng::log::Error("summon banner {}: picture {} has no overlay sprite (bonus keys \"{}\", {} sprites)",
                        eng::log::Outside(banner->_id), inIndex, eng::log::Outside(banner->BannerBonusKey),
                        sprites.size());
    }
    if (BgBannerBonus) {
        BgBannerBonus->sprite = shownBonusSprite_;
        // The overlay is hidden when there is no sprite, so the previous banner's overlay does not
        // stay over the new picture.
        BgBannerBonus->gameObject().SetActive(!shownBonusSprite_.empty());
    }

    // The picture, loaded by its localized path.
    shownBannerKey_ = inIndex < static_cast<int>(pictureKeys.size()) ? pictureKeys[inIndex] : std::string();
    // By now the overlay has been updated, so a missing picture key hides the picture alone.
    if (shownBannerKey_.empty()) {
        eng::log::Error("summon banner {}: no picture key at {} (keys \"{}\")", eng::log::Outside(banner->_id), inIndex,
                        eng::log::Outside(banner->BannerKey));
        SetShown(BgBanner ? &BgBanner->gameObject() : nullptr, false);
        return;
    }
    SetShown(BgBanner ? &BgBanner->gameObject() : nullptr, true);
    FileSystem* loader = FileSystem::Instance();
    const std::string path = LocalizationImage::Get(shownBannerKey_);
    if (!BgBanner || !loader || path.empty()) return;
    // The former texture stays visible until the new one arrives, and remains if the load yields
    // nothing. The path is captured so that textureName is set together with the texture it
    // belongs to.
    loader->LoadTexture2DAsync(path, [image = BgBanner, path](std::shared_ptr<const eng::Texture2D> texture) {
        if (!image || !texture) return;
        image->texture = std::move(texture);
        image->textureName = path;
    });
}

void NewStoreUIControl::OnClickArrow(bool inRight) {
    const auto banner = CurrentSummonData();
    if (!banner) return;
    const int pictures = static_cast<int>(banner->BannerKeyList().size());
    int index = ShowBannerIndex + (inRight ? 1 : -1);
    // With three pictures, stepping left from index 0 gives -1 and wraps to 2, and stepping right
    // from 2 gives 3 and wraps to 0.
    if (index < 0) index = pictures - 1;
    if (index >= pictures) index = 0;
    ChangeBanner(index);
}

void NewStoreUIControl::Update() {
    const auto banner = CurrentSummonData();
    // Without a selected banner the whole frame is skipped, currency refresh included.
    if (!banner) return;
    SetShown(SummonTimeObj.Get(), true);
    if (SummonTimeText) SummonTimeText->text = TimeHelper::ToHourMinSecString(banner->EndTime - TimeHelper::NowTime());
    RefreshDimondText();
    ChangeBanner(false);
}

void NewStoreUIControl::RefreshDimondText() {
    const AccountManager* model = Model();
    const AccountData* account = model ? model->AccountData.get() : nullptr;
    if (!account || !account->Info) return;
    const std::string free = std::to_string(account->Info->GetFreeGold());
    const std::string real = std::to_string(account->Info->GetRealdGold());
    // This runs every frame, so the labels are written only when a shown amount differs. If either
    // differs, both are written.
    if ((FreeGoldText && FreeGoldText->text != free) || (RealGoldText && RealGoldText->text != real)) {
        if (FreeGoldText) FreeGoldText->text = free;
        if (RealGoldText) RealGoldText->text = real;
        eng::log::Debug("RefreshDimondText");
    }
}

void NewStoreUIControl::OnClickShowDropList() {
    const auto banner = CurrentSummonData();
    if (!banner) return;
    const std::string summonId = banner->HasTenStore() ? banner->TenStoreID : banner->OneStoreID;
    // The id is captured as a string, so the callback does not depend on which banner is selected
    // when the panel arrives.
    DropListPanel::ShowPanel([hide = Bind(&NewStoreUIControl::HideDropList), summonId](DropListPanel* panel) {
        if (!panel) return;
        eng::log::Debug("odds list of summon {}", summonId);
        panel->SetData(summonId);
        // Closing the odds list by any route that disables it leads to HideDropList, which selects
        // the banner again.
        panel->onDisable = hide;
    });
}

void NewStoreUIControl::HideDropList() {
    DropListPanel::GetPanel([self = Self()](DropListPanel* panel) {
        if (panel) {
            // Hiding runs the panel's hide action, which led here: it is dropped first.
            panel->onDisable = nullptr;
            panel->Hide();
        }
        // The banner is selected again even when no panel was found, which refills the limit cells
        // and tips.
        if (NewStoreUIControl* screen = self.Get()) screen->OnShowPanel(screen->StoreIndex);
    });
}

void NewStoreUIControl::OnJapLawsPanel(int inPage) {
    OpenScreen(JapLawsScreen, {.page = inPage});
}

void NewStoreUIControl::Register() {
    eng::ComponentRegistry::Instance().Register<NewStoreUIControl>();
}

ENG_RECORD_DEFINE(NewStoreUIControl, ENG_LISTED_FIELDS(GC_NEW_STORE_UI_CONTROL_FIELDS))

} // namespace Game
