/*
 * Registers the role screens on the given services, then the three managers with ManagerRegistry,
 * a step that also works alone.
 */
#include "roles/RolesInstall.h"

#include <memory>

#include "account/model/ManagerRegistry.h"
#include "roles/RoleManager.h"
#include "roles/SkillManager.h"
#include "roles/StarManager.h"

namespace Game {

void RegisterRolesManagers() {
    ManagerRegistry::RegisterEach<RoleManager, SkillManager, StarManager>();
}

void InstallRoles(ClientServices& services) {
    RegisterRolesScreens(services);
    RegisterRolesManagers();
}

} // namespace Game
