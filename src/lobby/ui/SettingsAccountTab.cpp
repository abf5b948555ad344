// The account tab of the settings panel: who the player is, the rename, the head picture, the social-network and
// game-services binds, and the buttons that lead to the account panels and to the web pages.
#include <memory>
#include <optional>
#include <string>

#include "account/PendrixControl.h"
#include "account/SocialControl.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/Screens.h"
#include "account/model/AccountManager.h"
#include "activities/data/Screens.h"
#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/InputBox.h"
#include "core/ui/LanguageSelectPanel.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/ShowObject.h"
#include "core/ui/WebViewControl.h"
#include "core/widgets/WidgetServices.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"
#include "engine/routine/Routine.h"
#include "lobby/ui/SettingsUIControl.h"
#include "net/http/WWWError.h"
#include "shops/StoreControl.h"
#include "shops/data/NewStoreStaticData.h"
#include "social/SocialAccountLink.h"
#include "social/data/HeadPicStaticData.h"
#include "social/data/Screens.h"
#include "stage/ShowPanel.h"

namespace Game {

namespace {

// Seconds the game-services sign-in gets: the wait gives up once the count of one-second waits exceeds this.
constexpr int SignInWaitLimit = 10;

// Expects a localization key, not finished text; the title of the box is the same for all callers.
void Tell(const char* textKey) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get(textKey));
}

AccountManager* SettingsModel() {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountManager.get() : nullptr;
}

// Returns a shared pointer, so a caller keeps the account info alive for as long as it uses it. It
// is null without a manager or account data, which callers have to test.
std::shared_ptr<AccountInfo> Info() {
    AccountManager* manager = SettingsModel();
    return manager && manager->AccountData ? manager->AccountData->Info : nullptr;
}

// While version control is not available, each switch reads as off.
bool AccountTabSwitchOn(std::string_view id) {
    GameControl* control = GameControl::Existing();
    VersionControlManager* switches = control ? control->VersionControlManager() : nullptr;
    return switches && switches->IsVersionActive(id);
}

// An empty address does nothing, so the buttons that lead here need no test of their own.
void OpenInBrowser(const std::string& url) {
    if (url.empty()) return;
    eng::device::Services::Get().application().OpenUrl(url);
}

// The rename product with its price for the next purchase; none without the row or the account.
std::optional<int> RenamePrice(const NewStoreStaticData& row) {
    // Having no price is kept apart from a price of zero: the empty result leaves the cost of the
    // input box unset, while zero would be shown as a cost.
    AccountManager* manager = SettingsModel();
    if (!manager || !manager->AccountData) return std::nullopt;
    return manager->AccountData->GetStorePrice(row);
}

// Waits for the game-services sign-in; binds the signed-in id and tells the outcome by the bind's reply.
eng::Routine CoSocialBind(eng::Ref<SettingsUIControl> panel) {
    constexpr std::string_view flag = "SettingsUIControl.OnSocial";
    SocialControl* social = SocialControl::Current();
    if (!social) co_return;
    // From here on, each way out of the routine has to hide the connection display with this same
    // flag, or it would stay up.
    ConnectionUI::Show(flag);
    // The flag is cleared before the sign-in starts. A value left over from an earlier attempt
    // would end the wait at once, and clearing it after the call could wipe out a result that came
    // immediately.
    social->isAfterAuthenticate = false;
    social->Authenticate();
    int count = 0;
    while (!social->isAfterAuthenticate) {
        ++count;
        co_yield eng::WaitSeconds{1.0f};
        // The control is fetched again after each wait, since it may have gone away while the
        // routine was suspended. In that case the routine ends without a message.
        social = SocialControl::Current();
        if (!social) {
            ConnectionUI::Hide(flag);
            co_return;
        }
        // The count is raised before each wait, so 10 does not yet pass the limit and the routine
        // gives up after the eleventh wait, with count at 11. A sign-in that finishes during that
        // last wait still counts, because the flag is tested too.
        if (!social->isAfterAuthenticate && count > SignInWaitLimit) {
            ConnectionUI::Hide(flag);
            Tell("UI_Account_BindFail");
            co_return;
        }
    }
    ConnectionUI::Hide(flag);
    // A finished sign-in is not yet a successful one. If the player is not signed in, the routine
    // ends here with no bind and no message.
    if (!SocialControl::IsAuth()) co_return;
    AccountManager* manager = SettingsModel();
    if (!manager) co_return;
    // The outcome is told by the bind's reply, so that a refused bind is not reported as done.
    manager->BindGoogleID(SocialControl::SocialID().value_or(std::string()), [panel](std::shared_ptr<WWWError> error) {
        // A null error means the bind was accepted. The player is told the outcome even when the
        // settings panel has been closed; only the refresh of the connected mark needs the panel.
        if (error) eng::log::Warning("game-services bind refused: {}", error->ToString());
        Tell(error ? "UI_Account_BindFail" : "UI_Account_BindOK");
        if (SettingsUIControl* settings = panel.Get()) settings->SocialButtonStatus();
    });
}

} // namespace

void SettingsUIControl::ListenAccountTab() {
    // The tab is a toggle that reports both directions, and only being switched on opens the
    // member panel.
    Listen(MemberTabButton, [](SettingsUIControl* panel, bool on) {
        if (on) panel->OnMemberPanel();
    });
    Listen(HeadPicButton, &SettingsUIControl::OnHeadPicSetting);
    Listen(ChangeNameButton, &SettingsUIControl::OnChangeName);
    Listen(FBButton, &SettingsUIControl::OnFB);
    Listen(SocialButton, &SettingsUIControl::OnSocial);
    Listen(AchievementButton, &SettingsUIControl::OnAchievement);
    Listen(BindAccountButton, &SettingsUIControl::OnBindAccount);
    Listen(DeleteAccountButton, &SettingsUIControl::OnRemoveAccount);
    Listen(LogoutButton, &SettingsUIControl::OnLogout);
    // Logging out and changing the account share one handler, so a change to OnLogout affects both
    // buttons. The same holds for OnCustomerService, which serves the customer service and
    // complaints buttons.
    Listen(ChangeAccountButton, &SettingsUIControl::OnLogout);
    Listen(LanguageSettings, &SettingsUIControl::OnChangeLanguage);
    Listen(SerialNumberButton, &SettingsUIControl::OnSerialNumber);
    Listen(ContractButton, &SettingsUIControl::OnContractUI);
    Listen(CustomerServiceButton, &SettingsUIControl::OnCustomerService);
    Listen(PendrixCustomServiceButton, &SettingsUIControl::OnPendrixCustomService);
    Listen(FansClubButton, &SettingsUIControl::OnFBFanGroup);
    Listen(ComplaintsButton, &SettingsUIControl::OnCustomerService);
    Listen(GamerButton, &SettingsUIControl::OnGamerWebView);
    Listen(OldPlayerButton, &SettingsUIControl::OnOldPlayer);
}

void SettingsUIControl::OnEnable() {
    auto info = Info();
    // The mark shows only with a non-empty FBID; without account info it is hidden.
    Show(FBConnected, info && !info->FBID().empty());
    SocialButtonStatus();
}

void SettingsUIControl::SocialButtonStatus() {
    Show(GooglePlayIcon, true);
    Show(GameCenterIcon, false);
    // Only this mark depends on the sign-in state. It is set when the panel is enabled and again
    // when a bind is answered.
    Show(SocialConnected, SocialControl::IsAuth());
}

// Visibility comes from three sources: version switches, the Korea area and the CanLogout setting.
// It is decided at the time of the call, so a later change of a switch shows only after another
// refresh.
void SettingsUIControl::RefreshAccount() {
    const MiscSetting& misc = MiscSetting::Instance();
    const bool korea = misc.GameArea == GameArea::Korea;
    Show(LanguageSettings, AccountTabSwitchOn(VersionControlManager::ChangeLanguage));
    Show(SerialNumberButton, AccountTabSwitchOn(VersionControlManager::SerialNumberVerID));
    Show(ChangeAccountButton, misc.CanLogout);
    Show(DeleteAccountButton, korea);
    Show(BindAccountButton, korea);
    Show(PendrixCustomServiceButton, korea);
    Show(GamerButton, AccountTabSwitchOn(VersionControlManager::GamerWebViewVerID));
    Show(AchievementButton, false);
    // This switch works the other way round: the button is hidden when it is on, and is therefore
    // shown when version control is absent.
    Show(ContractButton, !AccountTabSwitchOn(VersionControlManager::JapSpecial));

    AccountManager* manager = SettingsModel();
    auto info = Info();
    if (AIDText) {
        const std::string cuid = manager ? manager->CUID : std::string();
        // The CUID is preferred. The account's own ID stands in when the CUID is empty, and the
        // text is blank when there is no account data either.
        AIDText->text = !cuid.empty() ? cuid : (manager && manager->AccountData ? manager->AccountData->ID() : "");
    }
    if (LanguageText) LanguageText->text.clear();
    if (GameControl* control = GameControl::Existing(); control && VersionText) VersionText->text = control->Version;
    if (NameText && info) NameText->text = info->Name;
    OnHeadPicChange();
}

void SettingsUIControl::RefreshOpenButtons() {
    const bool links = AccountTabSwitchOn(VersionControlManager::OpenURLVerID);
    Show(ComplaintsButton, links);
    Show(FansClubButton, links);
    // Both conditions are needed: with the switch on, the button still stays hidden in a language
    // other than CHT.
    Show(OldPlayerButton, AccountTabSwitchOn(VersionControlManager::OldPlayerVerID) &&
                              LocalizationText::CurrentLanguage() == Languages::CHT);
}

void SettingsUIControl::OnMemberPanel() {
    Show(MemberPanel, true);
    Show(GameSettingsPanel, false);
    // The link buttons are worked out again on each opening of the member panel, so they follow
    // the present switches and language.
    RefreshOpenButtons();
}

void SettingsUIControl::OnHeadPicChange() {
    auto info = Info();
    auto row = HeadPicStaticData::GetStaticData(info ? info->HeadPic : std::string());
    // Without a table row or an image widget nothing is loaded, and the picture shown so far
    // remains.
    if (!row || !HeadPicImage) return;
    ClientServices::Current().Get<SpriteLoader>().Load(row->IconFullName(),
                                                       [self = Self()](std::optional<std::string> sprite) {
                                                           // The sprite may arrive after the panel is gone, so
                                                           // the panel is looked up through its handle. A load
                                                           // that delivers nothing keeps the old picture.
                                                           SettingsUIControl* panel = self.Get();
                                                           if (panel && panel->HeadPicImage && sprite)
                                                               panel->HeadPicImage->sprite = *sprite;
                                                       });
}

void SettingsUIControl::OnHeadPicSetting() {
    // The change callback reads the head picture from the account again, so it needs no argument
    // from the screen that made the change.
    OpenScreen(HeadPicScreen, {.onChange = [self = Self()] {
                   if (SettingsUIControl* panel = self.Get()) panel->OnHeadPicChange();
               }});
}

// ---- the rename ----

void SettingsUIControl::OnChangeName() {
    auto info = Info();
    auto row = NewStoreStaticData::ChangeNameStoreStaticData();
    if (!info) return;
    InputBox* box = InputBox::ShowMessage(
        LocalizationText::Get("UI_InputBox"), info->Name,
        [self = Self(), row](const std::optional<std::string>& name) {
            // The account is read anew because the box may stay open for a while. No answer, an
            // empty name or the present name ends here without a request.
            auto current = Info();
            if (!name || name->empty() || !current || *name == current->Name) return;
            if (!row) {
                eng::log::Warning("rename: no rename product in the store table; nothing sent");
                return;
            }
            GameControl* control = GameControl::Existing();
            Game::StoreControl* store = control ? control->StoreControl() : nullptr;
            // The cost check comes before the request, so a rename that fails it is not sent.
            if (!store || !store->CheckBuyCost(row->ID)) return;
            AccountManager* manager = SettingsModel();
            if (!manager) return;
            manager->SetName(*name, [self](std::shared_ptr<WWWError> error, std::optional<std::string> newName) {
                // An error and a reply without a name are handled alike: the player gets the
                // message and the panel is not reset.
                if (error || !newName) {
                    Tell("UI_NameDuplicate");
                    return;
                }
                if (SettingsUIControl* panel = self.Get()) {
                    // The member panel is opened after the reset, so that the player ends up on
                    // this tab with its link buttons worked out again.
                    panel->Reset(true);
                    panel->OnMemberPanel();
                }
            });
        },
        ShowPanel::GetAllRandomNames(), ShowPanel::PreRoleRandomNames(), LocalizationText::Get("UI_InputBox_NameLimit"),
        false, 12, true);
    // The cost is added once the box exists. Without a rename product or a price the box opens all
    // the same, with no cost set.
    if (box && row) {
        if (auto price = RenamePrice(*row)) box->SetCost(std::to_string(*price));
    }
}

// ---- binds ----

void SettingsUIControl::OnFB() {
    auto info = Info();
    // An account that already has an FBID is not linked a second time.
    if (!info || !info->FBID().empty()) return;
    SocialAccountLink::LinkAccount([self = Self()] {
        if (SettingsUIControl* panel = self.Get()) Show(panel->FBConnected, true);
    });
}

void SettingsUIControl::OnSocial() {
    // A player who is already signed in only gets a message; no new bind is sent.
    if (SocialControl::IsAuth()) {
        Tell("UI_Account_Binded");
        return;
    }
    GameControl* control = GameControl::Existing();
    // The game control runs the routine, while the panel goes along as a handle that is resolved
    // only when the bind is answered.
    if (control) control->StartCoroutine(CoSocialBind(Self()));
}

void SettingsUIControl::OnAchievement() {
    if (SocialControl* social = SocialControl::Current()) social->ShowAchievementsUI();
}

// ---- account panels and pages ----

void SettingsUIControl::OnBindAccount() {
    // The callback ignores which button was pressed, so the bind screen opens after either answer.
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                   LocalizationText::Get("UI_Account_BindWarning"),
                                   [](MessageBoxControl::eMessageBoxResult) { OpenScreen(BindAccountScreen); });
}

void SettingsUIControl::OnRemoveAccount() {
    PendrixControl::ProcessRemoveAccount();
}

void SettingsUIControl::OnLogout() {
    OpenScreen(LogoutScreen);
}

void SettingsUIControl::OnChangeLanguage() {
    LanguageSelectPanel::ShowSettingPanel();
}

void SettingsUIControl::OnSerialNumber() {
    // The switch is tested again on the press, because the button's visibility dates from the last
    // refresh.
    if (AccountTabSwitchOn(VersionControlManager::SerialNumberVerID)) OpenScreen(SerialNumberScreen);
}

void SettingsUIControl::OnContractUI() {
    OpenScreen(ContractScreen);
}

void SettingsUIControl::OnJapLawPanel(int index) {
    // The index goes on unchanged as the page, so keeping it in range is up to the caller.
    OpenScreen(JapLawsScreen, {.page = index});
}

void SettingsUIControl::OnCustomerService() {
    OpenInBrowser(AccountManager::CustomerServiceURL);
}

void SettingsUIControl::OnPendrixCustomService() {
    OpenScreen(PendrixCustomServiceScreen);
}

void SettingsUIControl::OnFBFanGroup() {
    OpenInBrowser(AccountManager::FansClubURL);
}

void SettingsUIControl::OnGamerWebView() {
    // This page goes to the web view control, whereas the customer service, fan club and old
    // player pages are handed to the device's browser.
    WebViewControl::ShowPanel(GamerWebViewURL);
}

void SettingsUIControl::OnOldPlayer() {
    OpenInBrowser(OldPlayerURL);
}

} // namespace Game
