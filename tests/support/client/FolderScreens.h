#pragma once

#include "account/AccountInstall.h"
#include "activities/ActivitiesInstall.h"
#include "challenges/ChallengesInstall.h"
#include "core/ClientServices.h"
#include "core/ui/ScreenRouter.h"
#include "devtools/DevtoolsInstall.h"
#include "equipment/EquipmentInstall.h"
#include "events/EventsInstall.h"
#include "guilds/GuildsInstall.h"
#include "items/ItemsInstall.h"
#include "pets/PetsInstall.h"
#include "progression/ProgressionInstall.h"
#include "quests/QuestsInstall.h"
#include "roles/RolesInstall.h"
#include "runes/RunesInstall.h"
#include "shops/ShopsInstall.h"
#include "social/SocialInstall.h"

namespace gc_test {

// The screen router on the set with every folder's screens that other folders open registered on it, as core's
// install and the folders' installs set them at start-up, for fixtures that install only some folders; with them
// the components of those folders' screens (and of the event pages and the tutorial overlay).
inline void RegisterFolderScreens(Game::ClientServices& services) {
    Game::ScreenRouter::Install(services);
    Game::RegisterItemScreens(services);
    Game::RegisterRunesScreens(services);
    Game::RegisterEquipmentScreens(services);
    Game::RegisterProgressionScreens(services);
    Game::RegisterPetsScreens(services);
    Game::RegisterRolesScreens(services);
    Game::RegisterChallengesScreens(services);
    Game::RegisterEventsScreens(services);
    Game::RegisterActivitiesScreens(services);
    Game::RegisterShopsScreens(services);
    Game::RegisterGuildsScreens(services);
    Game::RegisterSocialScreens(services);
    Game::RegisterQuestsScreens(services);
    Game::RegisterAccountScreens(services);
    Game::RegisterDevtoolsScreens(services);
}

} // namespace gc_test
