/*
 * Calls the manager registration of one feature folder after another, then installs the links
 * between the features. It keeps no flag of its own, so the rule that repeated calls do nothing
 * rests on the functions called here.
 */
#include "support/client/AccountManagers.h"

#include "account/AccountInstall.h"
#include "activities/ActivitiesInstall.h"
#include "challenges/ChallengesInstall.h"
#include "core/client/AccountFeatureLinks.h"
#include "devtools/DevtoolsInstall.h"
#include "equipment/EquipmentInstall.h"
#include "events/EventsInstall.h"
#include "guilds/GuildsInstall.h"
#include "items/ItemsInstall.h"
#include "pets/PetsInstall.h"
#include "progression/ProgressionInstall.h"
#include "quests/QuestsInstall.h"
#include "roles/RolesInstall.h"
#include "rooms/RoomsInstall.h"
#include "runes/RunesInstall.h"
#include "shops/ShopsInstall.h"
#include "social/SocialInstall.h"

namespace gc_test {

// A folder that gains managers needs its install header and its call here, or account models made
// in tests will lack them. The links stay last, after all registrations.
void RegisterAccountManagers() {
    Game::RegisterAccountManagers();
    Game::RegisterActivitiesManagers();
    Game::RegisterChallengesManagers();
    Game::RegisterDevtoolsManagers();
    Game::RegisterEquipmentManagers();
    Game::RegisterEventsManagers();
    Game::RegisterGuildsManagers();
    Game::RegisterItemsManagers();
    Game::RegisterPetsManagers();
    Game::RegisterProgressionManagers();
    Game::RegisterQuestsManagers();
    Game::RegisterRolesManagers();
    Game::RegisterRoomsManagers();
    Game::RegisterRunesManagers();
    Game::RegisterShopsManagers();
    Game::RegisterSocialManagers();
    Game::InstallAccountFeatureLinks();
}

} // namespace gc_test
