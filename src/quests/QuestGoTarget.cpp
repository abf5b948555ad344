#include "quests/QuestGoTarget.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityListPanel.h"
#include "activities/ActivityPanel.h"
#include "challenges/AbyssPanel.h"
#include "challenges/CoGameRoomListPanel.h"
#include "challenges/ExpeditionPanel.h"
#include "challenges/PVP1V1Panel.h"
#include "challenges/PVPKingPanel.h"
#include "challenges/WorldBossPanel.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"
#include "guilds/GuildPanel.h"
#include "items/data/ItemData.h"
#include "pets/PetSelectUIControl.h"
#include "pets/PetUIControl.h"
#include "progression/AdventureListUIControl.h"
#include "progression/AdventureSubListUIControl.h"
#include "progression/data/SceneStaticData.h"
#include "quests/data/QuestStaticData.h"
#include "roles/RoleUIControl.h"
#include "runes/PetForgingPanel.h"
#include "shops/NewStoreUIControl.h"

namespace Game {

namespace {

using Screen = QuestGoTarget::Screen;

// Kinds 32 and 33 (stage and event counts) go by the row's Value: the event or stage id they count.
Screen ForCountValue(int value) {
    if (value == 51) return Screen::EventTwiceThenOneVsOne;
    if (value == 53) return Screen::KingFight;
    if (value == 7) return Screen::WorldBoss;
    if (value == 55) return Screen::Expedition;
    if (value >= 8001 && value <= 8730) return Screen::Abyss;
    if (value == 4 || value == 2) return Screen::EventNormal;
    return Screen::None;
}

AccountData* Account() {
    GameControl* client = GameControl::Existing();
    return client && client->AccountManager ? client->AccountManager->AccountData.get() : nullptr;
}

std::string FirstRoleID() {
    const AccountData* account = Account();
    if (!account) return {};
    const auto ids = account->RoleIDs();
    return ids.empty() ? std::string() : ids.front();
}

// The map at the scene, then the scene's stage list; a missing scene opens the map alone.
void OpenAdventure(const std::shared_ptr<SceneStaticData>& scene) {
    AdventureListUIControl::ShowPanel(scene, [scene](AdventureListUIControl* map) {
        if (map && scene) AdventureSubListUIControl::ShowPanel(scene, [](AdventureSubListUIControl*) {});
    });
}

void OpenLastPassed(int sceneType) {
    const AccountData* account = Account();
    const std::string id = account ? account->GetLastPassSceneID(sceneType) : std::string();
    OpenAdventure(id.empty() ? nullptr : SceneStaticData::GetStaticData(id));
}

// The event panel in its networked variant, then `next`.
void AfterNetEvents(std::function<void()> next) {
    ActivityPanel::ShowPanel(true, [next = std::move(next)](ActivityPanel* events) {
        if (events && next) next();
    });
}

void OpenRole(RoleUIControl::eSelectMode mode, bool setModeAfter) {
    RoleUIControl::ShowPanel([mode, setModeAfter](RoleUIControl* roles) {
        if (!roles) return;
        const AccountData* account = Account();
        const std::string id = FirstRoleID();
        if (account && !id.empty()) roles->SetRole(account->GetRoleDataByID(id), mode);
        if (setModeAfter) roles->SetMode(mode);
    });
}

std::string FirstOwnedPetID() {
    const AccountData* account = Account();
    if (!account) return {};
    for (const auto& item : account->Items)
        if (item && item->PetData) return item->PetID();
    return {};
}

} // namespace

Screen QuestGoTarget::For(int kind, int value) {
    switch (kind) {
    case 11:
    case 34:
        return Screen::AdventureNormal;
    case 12:
        return Screen::AdventureElite;
    case 13:
        return Screen::AdventureHardest;
    case 31:
        return Screen::AdventureScene;
    case 35:
        return Screen::KingFight;
    case 36:
        return Screen::CoRoomList;
    case 90:
    case 91:
        return Screen::OneVsOne;
    case 95:
        return Screen::WorldBoss;
    case 32:
    case 33:
        return ForCountValue(value);
    case 37:
    case 2:
        return Screen::Store;
    case 10:
    case 47:
    case 98:
    case 99:
        return Screen::EventList;
    case 39:
        return Screen::Friends;
    case 38:
    case 88:
    case 74:
        return Screen::Guild;
    case 69:
        return Screen::GuildPushed;
    case 50:
        return Screen::EventNormal;
    case 86:
        return Screen::RoleRole;
    case 29:
    case 70:
    case 26:
    case 71:
    case 43:
    case 27:
    case 89:
    case 17:
        return Screen::RoleEquip;
    case 25:
    case 45:
    case 44:
    case 65:
    case 66:
        return Screen::RoleSkill;
    case 59:
    case 68:
    case 58:
    case 57:
    case 83:
    case 60:
        return Screen::RoleRune;
    case 67:
        return Screen::PetDispatch;
    case 21:
        return Screen::PetSelect;
    case 87:
        return Screen::PetOwned;
    case 101:
    case 102:
        return Screen::Forging;
    case 100:
        return Screen::Summon;
    default:
        return Screen::None;
    }
}

Screen QuestGoTarget::For(const QuestStaticData& row) {
    return For(row.Type, row.Value);
}

void QuestGoTarget::Open(Screen screen, const QuestStaticData& row) {
    using Mode = RoleUIControl::eSelectMode;
    switch (screen) {
    case Screen::None:
        return;
    case Screen::AdventureNormal:
        OpenLastPassed(static_cast<int>(SceneStaticData::eType::Normal));
        return;
    case Screen::AdventureElite:
        OpenLastPassed(static_cast<int>(SceneStaticData::eType::Elite));
        return;
    case Screen::AdventureHardest:
        OpenLastPassed(static_cast<int>(SceneStaticData::eType::Purgatory));
        return;
    case Screen::AdventureScene:
        OpenAdventure(SceneStaticData::GetStaticData(std::to_string(row.Value)));
        return;
    case Screen::KingFight:
        AfterNetEvents([] { PVPKingPanel::ShowPanel({}); });
        return;
    case Screen::OneVsOne:
        AfterNetEvents([] { PVP1V1Panel::ShowPanel({}); });
        return;
    case Screen::WorldBoss:
        AfterNetEvents([] { WorldBossPanel::ShowPanel({}); });
        return;
    case Screen::Expedition:
        AfterNetEvents([] { ExpeditionPanel::ShowPanel({}); });
        return;
    case Screen::Abyss:
        AfterNetEvents([] { AbyssPanel::ShowPanel({}); });
        return;
    case Screen::EventTwiceThenOneVsOne:
        AfterNetEvents([] { AfterNetEvents([] { PVP1V1Panel::ShowPanel({}); }); });
        return;
    case Screen::CoRoomList:
        CoGameRoomListPanel::ShowPanel({});
        return;
    case Screen::EventNormal:
        ActivityPanel::ShowPanel(false, {});
        return;
    case Screen::Store:
        ClientServices::Current().Get<LobbyLinks>().Open(LobbyScreen::Store);
        return;
    case Screen::EventList:
        ActivityListPanel::ShowPanel({});
        return;
    case Screen::Friends:
        ClientServices::Current().Get<LobbyLinks>().Open(LobbyScreen::Friends);
        return;
    case Screen::Guild:
        GuildPanel::ShowGuildPanel({});
        return;
    case Screen::GuildPushed:
        GuildPanel::OpenOrNull(PanelCanvas::Main, [](GuildPanel* guild) {
            if (guild) LobbyPanelOpener::Push(*guild);
        });
        return;
    case Screen::RoleRole:
        OpenRole(Mode::Role, false);
        return;
    case Screen::RoleEquip:
        OpenRole(Mode::Equip, false);
        return;
    case Screen::RoleSkill:
        OpenRole(Mode::Skill, true);
        return;
    case Screen::RoleRune:
        OpenRole(Mode::Rune, false);
        return;
    case Screen::PetDispatch:
        PetUIControl::ShowPanel([](PetUIControl* pets) {
            if (pets) pets->SetMode(PetUIControl::eMainMode::Dispatch);
        });
        return;
    case Screen::PetSelect:
        PetSelectUIControl::ShowPanel([](PetSelectUIControl* select) {
            if (select) select->SetData(ClientServices::Current().Get<LobbyLinks>().LobbyPetID());
        });
        return;
    case Screen::PetOwned:
        PetUIControl::ShowPanel([](PetUIControl* pets) {
            const std::string id = FirstOwnedPetID();
            if (pets && !id.empty()) pets->SetPetInfoData(id);
        });
        return;
    case Screen::Forging:
        PetForgingPanel::ShowPanel({});
        return;
    case Screen::Summon:
        NewStoreUIControl::ShowPanel({});
        return;
    }
}

} // namespace Game
