#pragma once

#include "challenges/ChallengesInstall.h"
#include "core/ClientServices.h"
#include "guilds/GuildManagerLinks.h"
#include "progression/ProgressionInstall.h"
#include "quests/QuestManagerLinks.h"
#include "shops/ShopsInstall.h"
#include "social/SocialManagerLinks.h"

namespace gc_test {

// What the folders ask of each other's managers (GuildLinks, SocialLinks, ShopLinks, QuestLinks, WorldBossLookup,
// SceneCostView) on the set, as
// the folders' installs set them, for fixtures that install only some folders.
inline void InstallFolderLinks(Game::ClientServices& services) {
    Game::GuildManagerLinks::Install(services);
    Game::SocialManagerLinks::Install(services);
    Game::InstallShopLinks(services);
    Game::QuestManagerLinks::Install(services);
    Game::InstallWorldBossLookup(services);
    Game::InstallSceneCostView(services);
}

} // namespace gc_test
