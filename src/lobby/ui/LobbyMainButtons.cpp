// The lobby main screen's feature buttons: one handler per button, each opening one feature's panel.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "account/FennockControl.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/DataAnalysis.h"
#include "account/data/Screens.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/Screens.h"
#include "challenges/data/Screens.h"
#include "core/MiscSetting.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyPanelOpener.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Listen.h"
#include "events/data/Screens.h"
#include "guilds/data/Screens.h"
#include "items/data/Screens.h"
#include "lobby/ui/LobbyControl.h"
#include "lobby/ui/LobbyEquip3DModelControl.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "presentation/LobbyPet3DModelControl.h"
#include "progression/data/Screens.h"
#include "quests/QuestManager.h"
#include "quests/data/Screens.h"
#include "roles/data/Screens.h"
#include "shops/CustomStoreManager.h"
#include "shops/data/CustomStoreData.h"
#include "shops/data/Screens.h"
#include "social/data/Screens.h"

namespace Game {

namespace {

// Whether the account's feature switch is on; off while no account is loaded.
bool SwitchOn(std::string_view id) {
    // Either lookup can give null, and both cases read as off, so a gated button does nothing
    // until the account's switches can be read.
    GameControl* control = GameControl::Existing();
    Game::VersionControlManager* versions = control ? control->VersionControlManager() : nullptr;
    return versions && versions->IsVersionActive(id);
}

// The gift store's data, or null.
std::shared_ptr<CustomStoreData> GiftStore() {
    GameControl* control = GameControl::Existing();
    Game::CustomStoreManager* store = control ? control->CustomStoreManager() : nullptr;
    return store ? store->GetCustomStoreData() : nullptr;
}

LobbyToolBar* Bar() {
    return LobbyToolBar::Live();
}

// The handlers bound by object name.
using Handler = void (LobbyMainUIControl::*)();
// Pairs the name of a button's object with the member function its click calls.
struct NamedHandler {
    std::string_view name;
    Handler handler;
};
// The array takes its size from the entries, so a new button needs only its handler and a row
// here. Names are compared exactly, so the object must carry the spelling used in the row, as in
// "OnLimitProdut". OnHolidayActivity has no row because it takes the pressed object as an argument
// and is bound by its group instead.
constexpr std::array kHandlers{
    NamedHandler{"OnStartButtonClick", &LobbyMainUIControl::OnStartButtonClick},
    NamedHandler{"OpenNetScene", &LobbyMainUIControl::OpenNetScene},
    NamedHandler{"OnSettings", &LobbyMainUIControl::OnSettings},
    NamedHandler{"OnNewTeamSet", &LobbyMainUIControl::OnNewTeamSet},
    NamedHandler{"OnActivity", &LobbyMainUIControl::OnActivity},
    NamedHandler{"OnNetRoomPanel", &LobbyMainUIControl::OnNetRoomPanel},
    NamedHandler{"OnGuild", &LobbyMainUIControl::OnGuild},
    NamedHandler{"OnNewAccountQuest", &LobbyMainUIControl::OnNewAccountQuest},
    NamedHandler{"OnBackpack", &LobbyMainUIControl::OnBackpack},
    NamedHandler{"OnTeamSet", &LobbyMainUIControl::OnTeamSet},
    NamedHandler{"OnCoActivity", &LobbyMainUIControl::OnCoActivity},
    NamedHandler{"OnAIPVP", &LobbyMainUIControl::OnAIPVP},
    NamedHandler{"OnOpenBindAccount", &LobbyMainUIControl::OnOpenBindAccount},
    NamedHandler{"OnMail", &LobbyMainUIControl::OnMail},
    NamedHandler{"OnChat", &LobbyMainUIControl::OnChat},
    NamedHandler{"OnQuest", &LobbyMainUIControl::OnQuest},
    NamedHandler{"OnQuestDrama", &LobbyMainUIControl::OnQuestDrama},
    NamedHandler{"OnRanking", &LobbyMainUIControl::OnRanking},
    NamedHandler{"OnStore", &LobbyMainUIControl::OnStore},
    NamedHandler{"OnActivityStore", &LobbyMainUIControl::OnActivityStore},
    NamedHandler{"OnFriend", &LobbyMainUIControl::OnFriend},
    NamedHandler{"OnCustomStore", &LobbyMainUIControl::OnCustomStore},
    NamedHandler{"OnActivityList", &LobbyMainUIControl::OnActivityList},
    NamedHandler{"OnCarnival", &LobbyMainUIControl::OnCarnival},
    NamedHandler{"OnActivityCarnival", &LobbyMainUIControl::OnActivityCarnival},
    NamedHandler{"OnSevenDay_SignIn", &LobbyMainUIControl::OnSevenDay_SignIn},
    NamedHandler{"OnActivitySevenDay_SignIn", &LobbyMainUIControl::OnActivitySevenDay_SignIn},
    NamedHandler{"OnReturnSevenDay_SignIn", &LobbyMainUIControl::OnReturnSevenDay_SignIn},
    NamedHandler{"OnClickFirstAddGoldReward", &LobbyMainUIControl::OnClickFirstAddGoldReward},
    NamedHandler{"OnBattlePass", &LobbyMainUIControl::OnBattlePass},
    NamedHandler{"OnClickLittleMary", &LobbyMainUIControl::OnClickLittleMary},
    NamedHandler{"OnAnnounce", &LobbyMainUIControl::OnAnnounce},
    NamedHandler{"OnCompanyProduct", &LobbyMainUIControl::OnCompanyProduct},
    NamedHandler{"OnAllStage", &LobbyMainUIControl::OnAllStage},
    NamedHandler{"OnSerialNumber", &LobbyMainUIControl::OnSerialNumber},
    NamedHandler{"OnLimitProdut", &LobbyMainUIControl::OnLimitProdut},
    NamedHandler{"OnStoreADClick", &LobbyMainUIControl::OnStoreADClick},
    NamedHandler{"OnShowAd", &LobbyMainUIControl::OnShowAd},
};
// Name of the parent object whose direct child buttons all share the holiday handler.
constexpr std::string_view kHolidayGroup = "OnHolidayActivity";

} // namespace

// Connects each button under "FeatureButtons" to its handler by object name, so the scene's names
// and the table must agree. Without that object, a warning is logged and no feature button is
// bound.
void LobbyMainUIControl::BindFeatureButtons() {
    eng::GameObject* buttons = gameObject().FindChild("FeatureButtons");
    if (!buttons) {
        eng::log::Warning("LobbyMainUIControl: no FeatureButtons under the main screen");
        return;
    }
    for (eng::ui::Button* button : buttons->GetComponentsInChildren<eng::ui::Button>(true)) {
        eng::GameObject& object = button->gameObject();
        // Tested before the table, and only against the direct parent. The button's own object is
        // handed to the listener because the handler picks the activity by that object's name.
        if (object.parent() && object.parent()->name() == kHolidayGroup) {
            eng::ui::Listen(*button, *this, &LobbyMainUIControl::OnHolidayActivity, &object);
            continue;
        }
        // The first row with the same name is bound and the search stops. A button that matches no
        // row gets no listener and no message.
        for (const NamedHandler& entry : kHandlers) {
            if (object.name() == entry.name) {
                eng::ui::Listen(*button, *this, entry.handler);
                break;
            }
        }
    }
}

// ---- opened by the panel's own opener ----

void LobbyMainUIControl::OnStartButtonClick() {
    OpenScreen(AdventureMapScreen, {});
}

void LobbyMainUIControl::OpenNetScene() {
    OpenScreen(NetLobbyScreen);
}

void LobbyMainUIControl::OnNewTeamSet() {
    OpenScreen(RoleListScreen);
}

void LobbyMainUIControl::OnActivity() {
    // Shares EventPanelScreen with OnNetRoomPanel; only the net flag tells the two apart.
    OpenScreen(EventPanelScreen, {.net = false});
}

void LobbyMainUIControl::OnNetRoomPanel() {
    OpenScreen(EventPanelScreen, {.net = true});
}

void LobbyMainUIControl::OnHolidayActivity(eng::GameObject* inButton) {
    if (!inButton) return;
    GameControl* control = GameControl::Existing();
    auto account = control ? control->AccountData() : nullptr;
    const std::string versions = account ? account->VersionControlInfo : std::string();
    // The rows are narrowed to the holiday type and the account's version information, then
    // matched by name: a button object named "X" opens the first row whose NameText is "X".
    // Renaming either side breaks the link, and of two rows with the same name only the first can
    // be opened from here.
    for (const auto& row : ActivityStaticData::GetStaticDatasByType(ActivityStaticData::HolidayType, versions)) {
        if (row->NameText() == inButton->name()) {
            OpenScreen(HolidayActivityScreen, {.activity = row});
            return;
        }
    }
    eng::log::Info("Lobby: no holiday activity is named {}", inButton->name());
}

void LobbyMainUIControl::OnGuild() {
    OpenScreen(GuildScreen, {});
}

void LobbyMainUIControl::OnNewAccountQuest() {
    OpenScreen(NewQuestScreen);
}

void LobbyMainUIControl::OnCoActivity() {
    OpenScreen(CoRoomListScreen);
}

void LobbyMainUIControl::OnAIPVP() {
    OpenScreen(AIPVPScreen);
}

void LobbyMainUIControl::OnQuest() {
    // The count goes up in the onShown callback, not at the press itself.
    OpenScreen(QuestScreen, {.onShown = [] { ++DataAnalysis::Instance().QuestUICount.ToQuestCount_ByQuest; }});
}

void LobbyMainUIControl::OnQuestDrama() {
    // The same screen as OnQuest, opened with the drama flag and counted separately, so that the
    // two ways in can be told apart.
    OpenScreen(QuestScreen,
               {.drama = true, .onShown = [] { ++DataAnalysis::Instance().QuestUICount.ToQuestCount_ByDrama; }});
}

void LobbyMainUIControl::OnStore() {
    OpenScreen(SummonShopScreen);
}

void LobbyMainUIControl::OnActivityList() {
    OpenScreen(ActivityListScreen);
}

void LobbyMainUIControl::OnCarnival() {
    // The switch and the newAccount flag belong together: Carnival_NewAccount goes with true here,
    // and Carnival with false in OnActivityCarnival.
    if (!SwitchOn(VersionControlManager::Carnival_NewAccount)) return;
    OpenScreen(CarnivalScreen, {.newAccount = true});
}

void LobbyMainUIControl::OnActivityCarnival() {
    if (!SwitchOn(VersionControlManager::Carnival)) return;
    OpenScreen(CarnivalScreen, {.newAccount = false});
}

namespace {
// One ConnectionUI flag shared by the three sign-in handlers below, each of which has its own
// feature switch.
constexpr const char* kSignInFlag = "SevenDay_SignIn";
} // namespace

void LobbyMainUIControl::OnSevenDay_SignIn() {
    if (!SwitchOn(VersionControlManager::SignInReward)) return;
    ConnectionUI::Show(kSignInFlag);
    ConnectionUI::Hide(kSignInFlag);
    OpenScreen(SevenDayRewardScreen);
}

void LobbyMainUIControl::OnActivitySevenDay_SignIn() {
    if (!SwitchOn(VersionControlManager::ActivitySignInReward)) return;
    ConnectionUI::Show(kSignInFlag);
    ConnectionUI::Hide(kSignInFlag);
    // Shares its screen with OnReturnSevenDay_SignIn, which passes returning as true and checks a
    // different switch.
    OpenScreen(ActivitySevenDayRewardScreen, {.returning = false});
}

void LobbyMainUIControl::OnReturnSevenDay_SignIn() {
    if (!SwitchOn(VersionControlManager::ReturnSignInReward)) return;
    ConnectionUI::Show(kSignInFlag);
    ConnectionUI::Hide(kSignInFlag);
    OpenScreen(ActivitySevenDayRewardScreen, {.returning = true});
}

void LobbyMainUIControl::OnClickFirstAddGoldReward() {
    // Tested before the flag is shown; a return after Show would leave ConnectionUI up with no
    // callback to hide it.
    if (!SwitchOn(VersionControlManager::FirstAddGold)) return;
    constexpr const char* flag = "FirstAddGoldPanel";
    ConnectionUI::Show(flag);
    // ConnectionUI stays up until the screen reports that it has opened. The lambda can use flag
    // without capturing it because it is a compile-time constant.
    OpenScreen(FirstAddGoldScreen, {.onOpened = [] { ConnectionUI::Hide(flag); }});
}

// Asks for the battle pass data first and opens the screen only from the answer, so the press
// itself shows just ConnectionUI.
void LobbyMainUIControl::OnBattlePass() {
    constexpr const char* flag = "BattlePass";
    GameControl* control = GameControl::Existing();
    // AccountManager and its QuestManager may both be absent; either gap gives null, and the
    // handler returns before anything is shown.
    Game::QuestManager* quests =
        control && control->AccountManager ? control->AccountManager->QuestManager.get() : nullptr;
    if (!quests) return;
    ConnectionUI::Show(flag);
    quests->QuerryBattlePassData([] {
        // Must use the same flag as the Show above, or that one would stay up behind the opened
        // screen.
        ConnectionUI::Hide(flag);
        OpenScreen(BattlePassScreen);
    });
}

void LobbyMainUIControl::OnAllStage() {
    OpenScreen(AllStagesScreen);
}

// ---- opened here and pushed once up ----

void LobbyMainUIControl::OnBackpack() {
    OpenScreen(BackpackScreen);
}

void LobbyMainUIControl::OnTeamSet() {
    OpenScreen(EnterSceneScreen);
}

void LobbyMainUIControl::OnRanking() {
    OpenScreen(RankingScreen);
}

void LobbyMainUIControl::OnFriend() {
    OpenScreen(FriendScreen);
}

void LobbyMainUIControl::OnCustomStore() {
    OpenScreen(GiftStoreScreen);
}

// ---- through the top bar ----

void LobbyMainUIControl::OnSettings() {
    // The top bar does the opening; with no live bar the press has no effect. The next three
    // handlers follow the same pattern.
    if (LobbyToolBar* bar = Bar()) bar->OnSettings();
}

void LobbyMainUIControl::OnMail() {
    if (LobbyToolBar* bar = Bar()) bar->OnMail();
}

void LobbyMainUIControl::OnChat() {
    if (LobbyToolBar* bar = Bar()) bar->OnChat();
}

void LobbyMainUIControl::OnActivityStore() {
    // Leads to the bar's OnShop, whereas OnStore opens SummonShopScreen directly.
    if (LobbyToolBar* bar = Bar()) bar->OnShop();
}

// ---- popups outside the history ----

void LobbyMainUIControl::OnOpenBindAccount() {
    // Both conditions are needed: the IAP check is static and says nothing about whether an
    // instance exists to make the call on.
    if (!FennockControl::IsFennockIAP()) return;
    if (FennockControl* sdk = FennockControl::Existing()) sdk->OpenBindAccount();
}

void LobbyMainUIControl::OnClickLittleMary() {
    if (!SwitchOn(VersionControlManager::LittleMaryVersionID_1)) return;
    // The lobby's viewers are hidden before the screen opens. Without a lobby there is nothing to
    // hide, and the screen still opens.
    if (LobbyControl* lobby = LobbyControl::Instance()) {
        // This accessor adds the role viewer when it is missing, while the weapon and pet viewers
        // are read from their fields, so a viewer not yet made is skipped instead of created.
        if (LobbyCharacterControl* role = lobby->LobbyCharacterControl()) role->HideCharacter();
        if (LobbyEquip3DModelControl* equip = lobby->LobbyEquip3DModelControl.Get()) equip->HideEquip();
        if (LobbyPet3DModelControl* pet = lobby->LobbyPet3DModelControl.Get()) pet->HidePet();
    }
    OpenScreen(LittleMaryScreen);
}

void LobbyMainUIControl::OnAnnounce() {
    // One or the other: when the login check passes, the SDK's page takes the place of the game's
    // own announcement screen.
    if (MiscSetting::Instance().CanFennockLogin()) {
        FennockControl::SDKOpenSDKPage();
        return;
    }
    // Passes a callable that does nothing, so closing the screen triggers no further step from
    // here.
    OpenScreen(AnnounceScreen, {.onClose = [] {}});
}

void LobbyMainUIControl::OnCompanyProduct() {
    OpenScreen(CompanyProductScreen);
}

void LobbyMainUIControl::OnSerialNumber() {
    OpenScreen(SerialNumberScreen);
}

// Collects the store ids of the limited products running now for the player's level and opens the
// advert screen with them. Two running products give a list of two ids; none means that no screen
// opens.
void LobbyMainUIControl::OnLimitProdut() {
    const auto store = GiftStore();
    if (!store) return;
    GameControl* control = GameControl::Existing();
    auto account = control ? control->AccountData() : nullptr;
    // Without an account or its Info the level counts as 0, and the query still goes ahead.
    const int level = account && account->Info ? account->Info->Level : 0;
    std::vector<std::string> running;
    for (const auto& product : store->GetRunningLimitProducts(level, TimeHelper::NowTime()))
        running.push_back(product->StoreID());
    if (!running.empty()) OpenScreen(CustomStoreADScreen, {.products = std::move(running), .limit = true});
}

void LobbyMainUIControl::OnStoreADClick() {
    // The store data serves only as a condition here; it is not passed on to the screen.
    if (GiftStore()) OpenScreen(StoreADScreen);
}

void LobbyMainUIControl::OnShowAd() {
    // The "AdMobPanel" flag is taken down from onOpened, so not before the screen has opened.
    OpenScreen(AdMobScreen, {.onOpened = [] { ConnectionUI::Hide("AdMobPanel"); }});
}

} // namespace Game
