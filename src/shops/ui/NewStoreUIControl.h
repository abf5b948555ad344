#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"

namespace eng::ui {
class RawImage;
}

namespace Game {

class AccountManager;
class LeftBtnUIControl;
class NewStoreSummonData;
class StoreProductItemControl;

// The summon screen on the main canvas: one tab per banner open when it is shown (tabs made earlier stay), the
// selected banner's rotating pictures with their overlays and arrows, its time left, its single and ten summon
// cells with their tips, the friend points and both parts of the premium currency, and the odds and legal buttons.
// A once-only product whose special offers are used up hides its banner's tab.
class NewStoreUIControl final : public Panel<NewStoreUIControl> {
public:
    static constexpr const char* Name = "UI/Store/New/NewStoreUIControl";
    // Seconds between two automatic picture changes.
    static constexpr double BannerChangeSeconds = 5;

#define GC_NEW_STORE_UI_CONTROL_FIELDS(F)                                                                              \
    F(eng::Ref<eng::ui::RawImage>, BgBanner)                                                                           \
    F(eng::Ref<eng::ui::Image>, BgBannerBonus)                                                                         \
    F(eng::Ref<eng::GameObject>, LeftArrow, RightArrow, SummonTimeObj, LeftBtnObject, LeftBtnContent, TenLimitTipObj,  \
      OneLimitTipObj)                                                                                                  \
    F(eng::Ref<eng::ui::Text>, SummonTimeText, TenLimitTipText, OneLimitTipText, FriendPointText, FreeGoldText,        \
      RealGoldText)                                                                                                    \
    F(eng::Ref<StoreProductItemControl>, OneSummonButton, TenSummonButton, OneFriendButton, TenFriendButton,           \
      OneLimitButton, TenLimitButton)                                                                                  \
    F(eng::Ref<eng::ui::Button>, LeftArrowButton, RightArrowButton, DropListButton, TermsButton, PrivacyButton,        \
      FundsLawButton, CommerceLawButton)
    ENG_DECLARE_FIELDS(GC_NEW_STORE_UI_CONTROL_FIELDS)

    // The account model the screen and its summon cells read; none: the client object's.
    AccountManager* AccountModel = nullptr;
    // The banners, sorted by Index when the screen is shown.
    std::vector<std::shared_ptr<NewStoreSummonData>> SummonDataList;
    // The selected banner's position in SummonDataList.
    int StoreIndex = 0;
    std::vector<eng::Ref<LeftBtnUIControl>> LeftBtnControlList;
    // The picture rotation index and the time of the next automatic change.
    int ShowBannerIndex = 0;
    eng::DateTime NextChangeTime = eng::DateTime::MinValue;
    // Guards the summon-cell fill against re-entry.
    bool canChangePanel = true;
    // How often the product cells were asked to refresh after a purchase.
    int ProductRefreshCount = 0;

    // Shows the screen, pushes it on the lobby's history and calls back with it (null when it could not be shown).
    static void ShowPanel(std::function<void(NewStoreUIControl*)> callback);
    // The screen from the registry without pushing it (null when it cannot be had).
    static void GetPanel(std::function<void(NewStoreUIControl*)> callback);
    // Whether the registry holds the screen.
    static bool IsShow();

    // The banner at StoreIndex; null when StoreIndex is outside the list.
    std::shared_ptr<NewStoreSummonData> CurrentSummonData() const;
    // Select a banner by its position, or by its tab (the rotation then starts from the first picture).
    void OnShowPanel(int inIndex);
    void OnShowPanel(LeftBtnUIControl& inTab);
    // Re-selects the current banner.
    void HideLittleMary() {
        OnShowPanel(StoreIndex);
    }
    // Refreshes the summon cells (after a purchase made through one of them).
    void RefreshStoreProductItem();
    // The arrows: the next or previous picture, wrapping; the automatic rotation's time is kept.
    void OnClickArrow(bool inRight);
    // Opens the odds list of the current banner's ten-summon (its single summon when it has none).
    void OnClickShowDropList();
    void HideDropList();
    // The legal notice on a page (1 to 4).
    void OnJapLawsPanel(int inPage);
    void RefreshRemind();
    void RefreshDimondText();
    // Unless forced, only once NextChangeTime has come: shows the picture at ShowBannerIndex, advances the index
    // (wrapping) and sets the next change 5 s on.
    void ChangeBanner(bool inForce);
    // Shows picture inIndex with its overlay; an index past the bonus keys becomes 0, a negative one the last.
    // A bonus key that names no overlay sprite, or a picture key that is missing, shows nothing there (logged).
    void ChangeBanner(int inIndex);
    // Binds the current banner's products to the limited-summon cells and shows their tips; without a banner the
    // data-error box.
    void ShowSummonPanel();

    // The picture key and overlay sprite shown last (empty for none).
    const std::string& ShownBannerKey() const {
        return shownBannerKey_;
    }
    const std::string& ShownBonusSprite() const {
        return shownBonusSprite_;
    }

    // Registers the screen's component type.
    static void Register();

    bool WantsUpdate() const override {
        return true;
    }
    void OnEnable() override;
    void Update() override;

protected:
    void OnAwake() override;

private:
    AccountManager* Model() const;
    std::array<eng::Ref<StoreProductItemControl>, 6> SummonCells() const;
    void MakeTabs();
    void HideUsedUpTabs();
    bool IsUsedUp(const std::string& inStoreID) const;

    std::string shownBannerKey_;
    std::string shownBonusSprite_;
};
ENG_RECORD_DECLARE(NewStoreUIControl)
ENG_REGISTER_COMPONENT(NewStoreUIControl)

} // namespace Game
