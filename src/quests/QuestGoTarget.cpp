/*
 * Turns a quest row into the screen where its goal is worked on, in two separate steps. For maps
 * the row's kind, and for two kinds also its Value, to a Screen without opening anything. Open
 * then carries that Screen out through OpenScreen or the LobbyLinks service, and needs the row
 * again because one case reads a scene id from it. The helpers at the top take ids from the
 * current account and chain the panels that have to follow the event panel.
 */
#include "quests/QuestGoTarget.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/data/Screens.h"
#include "challenges/data/Screens.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyLinks.h"
#include "guilds/data/Screens.h"
#include "items/data/ItemData.h"
#include "pets/data/Screens.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/Screens.h"
#include "quests/data/QuestStaticData.h"
#include "roles/data/Screens.h"
#include "runes/data/Screens.h"
#include "shops/data/Screens.h"

namespace Game {

namespace {

using Screen = QuestGoTarget::Screen;

// Kinds 32 and 33 (stage and event counts) go by the row's Value: the event or stage id they count.
Screen ForCountValue(int value) {
    if (value == 51) return Screen::EventTwiceThenOneVsOne;
    if (value == 53) return Screen::KingFight;
    if (value == 7) return Screen::WorldBoss;
    if (value == 55) return Screen::Expedition;
    // Both ends of the range count: 8001 and 8730 give Abyss, while 8000 and 8731 fall through to
    // None.
    if (value >= 8001 && value <= 8730) return Screen::Abyss;
    if (value == 4 || value == 2) return Screen::EventNormal;
    return Screen::None;
}

// Null when there is no client, no account manager or no account data, so the helpers below check
// it before use.
AccountData* Account() {
    GameControl* client = GameControl::Existing();
    return client && client->AccountManager ? client->AccountManager->AccountData.get() : nullptr;
}

// Empty without an account or without roles; OpenRole passes it on as it is.
std::string FirstRoleID() {
    const AccountData* account = Account();
    if (!account) return {};
    const auto ids = account->RoleIDs();
    return ids.empty() ? std::string() : ids.front();
}

// The map at the scene, then the scene's stage list; a missing scene opens the map alone.
void OpenAdventure(const std::shared_ptr<SceneStaticData>& scene) {
    OpenScreen(AdventureMapScreen, {.scene = scene, .openStages = true});
}

void OpenLastPassed(int sceneType) {
    const AccountData* account = Account();
    // An empty id, as without an account, skips the table lookup and hands on a null scene.
    const std::string id = account ? account->GetLastPassSceneID(sceneType) : std::string();
    OpenAdventure(id.empty() ? nullptr : SceneStaticData::GetStaticData(id));
}

// The event panel in its networked variant, then `next`.
void AfterNetEvents(std::function<void()> next) {
    // The next step travels as onShown, so it waits for the event panel. Calling it right after
    // OpenScreen would give up that order.
    OpenScreen(EventPanelScreen, {.net = true, .onShown = std::move(next)});
}

void OpenRole(RolePage page, bool switchPage) {
    // Designated fields must keep the order in which the argument struct declares them; the same
    // holds for the other OpenScreen calls.
    OpenScreen(RoleScreen, {.page = page, .roleId = FirstRoleID(), .switchPage = switchPage});
}

std::string FirstOwnedPetID() {
    const AccountData* account = Account();
    if (!account) return {};
    // The first item with pet data in list order wins, and null entries are passed over.
    for (const auto& item : account->Items)
        if (item && item->PetData) return item->PetID();
    return {};
}

} // namespace

// An unlisted kind gives None. The value matters only for kinds 32 and 33: For(33, 8100) goes
// through ForCountValue to Abyss, while For(11, 8100) ignores the 8100 and gives AdventureNormal.
// A new kind needs its case here, and a new Screen needs one in Open as well.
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
    // There is no default case, so a Screen added to the enum without a case here opens nothing.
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
        // The row's number becomes the text key of the scene table: a Value of 1001 looks up
        // "1001".
        OpenAdventure(SceneStaticData::GetStaticData(std::to_string(row.Value)));
        return;
    case Screen::KingFight:
        AfterNetEvents([] { OpenScreen(KingFightScreen); });
        return;
    case Screen::OneVsOne:
        AfterNetEvents([] { OpenScreen(OneVsOneScreen); });
        return;
    case Screen::WorldBoss:
        AfterNetEvents([] { OpenScreen(WorldBossScreen); });
        return;
    case Screen::Expedition:
        AfterNetEvents([] { OpenScreen(ExpeditionScreen); });
        return;
    case Screen::Abyss:
        AfterNetEvents([] { OpenScreen(AbyssScreen); });
        return;
    case Screen::EventTwiceThenOneVsOne:
        // The inner call runs from the first event panel's callback and the last panel from the
        // second one's, so the three openings happen strictly in turn.
        AfterNetEvents([] { AfterNetEvents([] { OpenScreen(OneVsOneScreen); }); });
        return;
    case Screen::CoRoomList:
        OpenScreen(CoRoomListScreen);
        return;
    case Screen::EventNormal:
        OpenScreen(EventPanelScreen, {.net = false});
        return;
    case Screen::Store:
        ClientServices::Current().Get<LobbyLinks>().Open(LobbyScreen::Store);
        return;
    case Screen::EventList:
        OpenScreen(ActivityListScreen);
        return;
    case Screen::Friends:
        ClientServices::Current().Get<LobbyLinks>().Open(LobbyScreen::Friends);
        return;
    case Screen::Guild:
        OpenScreen(GuildScreen, {.pushed = false});
        return;
    case Screen::GuildPushed:
        OpenScreen(GuildScreen, {.pushed = true});
        return;
    case Screen::RoleRole:
        OpenRole(RolePage::Role, false);
        return;
    case Screen::RoleEquip:
        OpenRole(RolePage::Equip, false);
        return;
    case Screen::RoleSkill:
        // The skill page is the one role page opened with switchPage set.
        OpenRole(RolePage::Skill, true);
        return;
    case Screen::RoleRune:
        OpenRole(RolePage::Rune, false);
        return;
    case Screen::PetDispatch:
        OpenScreen(PetHubScreen, {.dispatch = true});
        return;
    case Screen::PetSelect:
        // The pet id comes from the lobby here, whereas PetOwned below searches the account's
        // items.
        OpenScreen(PetSelectScreen, {.petId = ClientServices::Current().Get<LobbyLinks>().LobbyPetID()});
        return;
    case Screen::PetOwned:
        // Without a pet item the id is empty and the screen is opened all the same.
        OpenScreen(PetHubScreen, {.petId = FirstOwnedPetID()});
        return;
    case Screen::Forging:
        OpenScreen(ForgingScreen);
        return;
    case Screen::Summon:
        OpenScreen(SummonShopScreen);
        return;
    }
}

} // namespace Game
