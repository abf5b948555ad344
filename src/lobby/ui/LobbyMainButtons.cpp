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
#include "account/model/AccountManager.h"
#include "account/ui/AdMobPanel.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/Screens.h"
#include "activities/ui/ActivitySevenDayRewardPanel.h"
#include "activities/ui/CarnivalPanel.h"
#include "activities/ui/CompanyProductUIControl.h"
#include "activities/ui/FirstAddGoldPanel.h"
#include "activities/ui/HolidayActivityPanel.h"
#include "activities/ui/SerialNumberUIControl.h"
#include "activities/ui/SevenDayRewardPanel.h"
#include "challenges/data/Screens.h"
#include "challenges/ui/AIPVPPanel.h"
#include "challenges/ui/NetLobbyPanel.h"
#include "core/MiscSetting.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyPanelOpener.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Listen.h"
#include "events/ui/BattlePassUIControl.h"
#include "events/ui/LittleMaryUIPanel.h"
#include "guilds/data/Screens.h"
#include "items/ui/BackpackUIControl.h"
#include "lobby/ui/LobbyControl.h"
#include "lobby/ui/LobbyEquip3DModelControl.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "presentation/LobbyPet3DModelControl.h"
#include "progression/data/Screens.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "quests/QuestManager.h"
#include "quests/ui/NewQuestPanel.h"
#include "quests/ui/QuestPanel.h"
#include "roles/data/Screens.h"
#include "shops/CustomStoreManager.h"
#include "shops/data/CustomStoreData.h"
#include "shops/data/Screens.h"
#include "shops/ui/CustomStoreADUIControl.h"
#include "shops/ui/CustomStoreUIControl.h"
#include "shops/ui/StoreADUIControl.h"
#include "social/ui/AnnounceUIPanel.h"
#include "social/ui/FriendUIControl.h"
#include "social/ui/RankingPanel.h"

namespace Game {

namespace {

// Whether the account's feature switch is on; off while no account is loaded.
bool SwitchOn(std::string_view id) {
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

// Opens T by its Name through the main canvas's registry and, once it is up, runs `prepare` and pushes it on the
// history with the panel below hidden.
template <class T> void OpenHere(std::function<void(T&)> prepare = nullptr) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Warning("Lobby: no main canvas to open {} on", T::Name);
        return;
    }
    canvas->ShowPanelAsync<T>(T::Name, [prepare = std::move(prepare)](T* panel) {
        if (!panel) return;
        if (prepare) prepare(*panel);
        if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->ShowPanel(panel, true);
    });
}

LobbyToolBar* Bar() {
    return LobbyToolBar::Live();
}

// The handlers bound by object name.
using Handler = void (LobbyMainUIControl::*)();
struct NamedHandler {
    std::string_view name;
    Handler handler;
};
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
constexpr std::string_view kHolidayGroup = "OnHolidayActivity";

} // namespace

void LobbyMainUIControl::BindFeatureButtons() {
    eng::GameObject* buttons = gameObject().FindChild("FeatureButtons");
    if (!buttons) {
        eng::log::Warning("LobbyMainUIControl: no FeatureButtons under the main screen");
        return;
    }
    for (eng::ui::Button* button : buttons->GetComponentsInChildren<eng::ui::Button>(true)) {
        eng::GameObject& object = button->gameObject();
        if (object.parent() && object.parent()->name() == kHolidayGroup) {
            eng::ui::Listen(*button, *this, &LobbyMainUIControl::OnHolidayActivity, &object);
            continue;
        }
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
    NetLobbyPanel::ShowPanel(nullptr);
}

void LobbyMainUIControl::OnNewTeamSet() {
    OpenScreen(RoleListScreen);
}

void LobbyMainUIControl::OnActivity() {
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
    for (const auto& row : ActivityStaticData::GetStaticDatasByType(ActivityStaticData::HolidayType, versions)) {
        if (row->NameText() == inButton->name()) {
            HolidayActivityPanel::ShowPanel(row);
            return;
        }
    }
    eng::log::Info("Lobby: no holiday activity is named {}", inButton->name());
}

void LobbyMainUIControl::OnGuild() {
    OpenScreen(GuildScreen, {});
}

void LobbyMainUIControl::OnNewAccountQuest() {
    NewQuestPanel::ShowPanel([](NewQuestPanel*) {});
}

void LobbyMainUIControl::OnCoActivity() {
    OpenScreen(CoRoomListScreen);
}

void LobbyMainUIControl::OnAIPVP() {
    AIPVPPanel::ShowPanel([](AIPVPPanel*) {});
}

void LobbyMainUIControl::OnQuest() {
    QuestPanel::ShowPanel([](QuestPanel* panel) {
        if (panel) ++DataAnalysis::Instance().QuestUICount.ToQuestCount_ByQuest;
    });
}

void LobbyMainUIControl::OnQuestDrama() {
    QuestPanel::ShowPanel([](QuestPanel* panel) {
        if (!panel) return;
        ++DataAnalysis::Instance().QuestUICount.ToQuestCount_ByDrama;
        panel->OnDramaQuest();
    });
}

void LobbyMainUIControl::OnStore() {
    OpenScreen(SummonShopScreen);
}

void LobbyMainUIControl::OnActivityList() {
    OpenScreen(ActivityListScreen);
}

void LobbyMainUIControl::OnCarnival() {
    if (!SwitchOn(VersionControlManager::Carnival_NewAccount)) return;
    CarnivalPanel::ShowPanel(true, [](CarnivalPanel* panel) {
        if (panel) panel->SetData(true);
    });
}

void LobbyMainUIControl::OnActivityCarnival() {
    if (!SwitchOn(VersionControlManager::Carnival)) return;
    CarnivalPanel::ShowPanel(false, [](CarnivalPanel* panel) {
        if (panel) panel->SetData(false);
    });
}

namespace {
constexpr const char* kSignInFlag = "SevenDay_SignIn";
void FillSignIn(ActivitySevenDayRewardPanel* panel) {
    if (panel) panel->SetData(false);
}
} // namespace

void LobbyMainUIControl::OnSevenDay_SignIn() {
    if (!SwitchOn(VersionControlManager::SignInReward)) return;
    ConnectionUI::Show(kSignInFlag);
    ConnectionUI::Hide(kSignInFlag);
    SevenDayRewardPanel::ShowPanel([](SevenDayRewardPanel* panel) {
        if (panel) panel->SetData(false);
    });
}

void LobbyMainUIControl::OnActivitySevenDay_SignIn() {
    if (!SwitchOn(VersionControlManager::ActivitySignInReward)) return;
    ConnectionUI::Show(kSignInFlag);
    ConnectionUI::Hide(kSignInFlag);
    ActivitySevenDayRewardPanel::ShowPanel(FillSignIn);
}

void LobbyMainUIControl::OnReturnSevenDay_SignIn() {
    if (!SwitchOn(VersionControlManager::ReturnSignInReward)) return;
    ConnectionUI::Show(kSignInFlag);
    ConnectionUI::Hide(kSignInFlag);
    ActivitySevenDayRewardPanel::ShowReturnPanel(FillSignIn);
}

void LobbyMainUIControl::OnClickFirstAddGoldReward() {
    if (!SwitchOn(VersionControlManager::FirstAddGold)) return;
    constexpr const char* flag = "FirstAddGoldPanel";
    ConnectionUI::Show(flag);
    FirstAddGoldPanel::ShowPanel(
        [](FirstAddGoldPanel* panel) {
            ConnectionUI::Hide(flag);
            if (panel) panel->SetData();
        },
        [] {});
}

void LobbyMainUIControl::OnBattlePass() {
    constexpr const char* flag = "BattlePass";
    GameControl* control = GameControl::Existing();
    Game::QuestManager* quests =
        control && control->AccountManager ? control->AccountManager->QuestManager.get() : nullptr;
    if (!quests) return;
    ConnectionUI::Show(flag);
    quests->QuerryBattlePassData([] {
        ConnectionUI::Hide(flag);
        BattlePassUIControl::ShowPanel([](BattlePassUIControl*) {});
    });
}

void LobbyMainUIControl::OnAllStage() {
    OpenScreen(AllStagesScreen);
}

// ---- opened here and pushed once up ----

void LobbyMainUIControl::OnBackpack() {
    OpenHere<BackpackUIControl>();
}

void LobbyMainUIControl::OnTeamSet() {
    OpenHere<EnterSceneUIControl>([](EnterSceneUIControl& panel) { panel.SetTeamReset(); });
}

void LobbyMainUIControl::OnRanking() {
    OpenHere<RankingPanel>();
}

void LobbyMainUIControl::OnFriend() {
    OpenHere<FriendUIControl>();
}

void LobbyMainUIControl::OnCustomStore() {
    OpenHere<CustomStoreUIControl>();
}

// ---- through the top bar ----

void LobbyMainUIControl::OnSettings() {
    if (LobbyToolBar* bar = Bar()) bar->OnSettings();
}

void LobbyMainUIControl::OnMail() {
    if (LobbyToolBar* bar = Bar()) bar->OnMail();
}

void LobbyMainUIControl::OnChat() {
    if (LobbyToolBar* bar = Bar()) bar->OnChat();
}

void LobbyMainUIControl::OnActivityStore() {
    if (LobbyToolBar* bar = Bar()) bar->OnShop();
}

// ---- popups outside the history ----

void LobbyMainUIControl::OnOpenBindAccount() {
    if (!FennockControl::IsFennockIAP()) return;
    if (FennockControl* sdk = FennockControl::Existing()) sdk->OpenBindAccount();
}

void LobbyMainUIControl::OnClickLittleMary() {
    if (!SwitchOn(VersionControlManager::LittleMaryVersionID_1)) return;
    if (LobbyControl* lobby = LobbyControl::Instance()) {
        if (LobbyCharacterControl* role = lobby->LobbyCharacterControl()) role->HideCharacter();
        if (LobbyEquip3DModelControl* equip = lobby->LobbyEquip3DModelControl.Get()) equip->HideEquip();
        if (LobbyPet3DModelControl* pet = lobby->LobbyPet3DModelControl.Get()) pet->HidePet();
    }
    LittleMaryUIPanel::ShowPanel([](LittleMaryUIPanel* panel) {
        if (panel) panel->SetData();
    });
}

void LobbyMainUIControl::OnAnnounce() {
    if (MiscSetting::Instance().CanFennockLogin()) {
        FennockControl::SDKOpenSDKPage();
        return;
    }
    AnnounceUIPanel::ShowPanel([] {});
}

void LobbyMainUIControl::OnCompanyProduct() {
    CompanyProductUIControl::ShowPanel([](CompanyProductUIControl*) {});
}

void LobbyMainUIControl::OnSerialNumber() {
    SerialNumberUIControl::ShowPanel();
}

void LobbyMainUIControl::OnLimitProdut() {
    const auto store = GiftStore();
    if (!store) return;
    GameControl* control = GameControl::Existing();
    auto account = control ? control->AccountData() : nullptr;
    const int level = account && account->Info ? account->Info->Level : 0;
    std::vector<std::string> running;
    for (const auto& product : store->GetRunningLimitProducts(level, TimeHelper::NowTime()))
        running.push_back(product->StoreID());
    if (!running.empty()) CustomStoreADUIControl::ShowLimitPanel(std::move(running));
}

void LobbyMainUIControl::OnStoreADClick() {
    if (GiftStore()) StoreADUIControl::ShowPanel();
}

void LobbyMainUIControl::OnShowAd() {
    AdMobPanel::ShowPanel([](AdMobPanel*) { ConnectionUI::Hide("AdMobPanel"); });
}

} // namespace Game
