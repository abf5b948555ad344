#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The lobby main screen. So far only its static instance, the card-colour pictures other widgets index and its
// music.
class LobbyMainUIControl final : public eng::Component {
public:
    // Sprite names indexed by card colour.
    std::vector<std::string> CardColorIcon;
    // The lobby music, played again when a story show closes in the lobby.
    std::string BGM;

    // The screen while it exists, else null.
    static LobbyMainUIControl* Instance();

    std::string_view TypeName() const override { return "LobbyMainUIControl"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

    // Feature buttons (LobbyMainButtons.cpp)
    // Binds each Button under the child "FeatureButtons" whose object is named as a handler below to that handler;
    // the buttons under a child named "OnHolidayActivity" each open the holiday activity named as the button.
    void BindFeatureButtons();
    // One handler per feature button: each checks at most one feature switch (off: nothing happens) and opens its
    // feature's panel, which joins the top bar's history by its own opener, here, through the top bar or not at all.
    void OnStartButtonClick();
    void OpenNetScene();
    void OnSettings();
    void OnNewTeamSet();
    void OnActivity();
    void OnNetRoomPanel();
    void OnHolidayActivity(eng::GameObject* inButton);
    void OnGuild();
    void OnNewAccountQuest();
    void OnBackpack();
    void OnTeamSet();
    void OnCoActivity();
    void OnOpenBindAccount();
    void OnMail();
    void OnChat();
    void OnQuest();
    void OnQuestDrama();
    void OnRanking();
    void OnStore();
    void OnActivityStore();
    void OnFriend();
    void OnCustomStore();
    void OnActivityList();
    void OnCarnival();
    void OnActivityCarnival();
    void OnSevenDay_SignIn();
    void OnActivitySevenDay_SignIn();
    void OnReturnSevenDay_SignIn();
    void OnClickFirstAddGoldReward();
    void OnBattlePass();
    void OnClickLittleMary();
    void OnAnnounce();
    void OnCompanyProduct();
    void OnAllStage();
    void OnSerialNumber();
    void OnLimitProdut();
    void OnStoreADClick();
    void OnShowAd();
    // End of feature buttons
};
ENG_RECORD(LobbyMainUIControl, ENG_FIELD(CardColorIcon), ENG_FIELD(BGM))
ENG_REGISTER_COMPONENT(LobbyMainUIControl)

} // namespace Game
