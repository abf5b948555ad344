#include "lobby/LobbyInstall.h"

#include <memory>

#include "activities/data/CarnivalQuestStaticData.h"
#include "activities/data/GrowthPlanStaticData.h"
#include "content/StaticDataControl.h"
#include "core/ClientServices.h"
#include "core/widgets/ButtonControl.h"
#include "core/widgets/CalculatorControl.h"
#include "core/widgets/CenterScrollRect.h"
#include "core/widgets/SelectButtonGroup.h"
#include "engine/assets/ComponentRegistry.h"
#include "lobby/RedPointEvents.h"
#include "lobby/RedPointLocal.h"
#include "lobby/RedPointSignIn.h"
#include "lobby/RedPointStages.h"
#include "lobby/data/LobbyBgStaticData.h"
#include "pets/PetPuppetControl.h"
#include "presentation/LobbyCharacterControl.h"
#include "presentation/LobbyPet3DModelControl.h"
#include "presentation/LobbyPetPuppetControl.h"
#include "presentation/RenderToTextureControl.h"
#include "presentation/RenderToTexturePuppetModel.h"

namespace Game {

void InstallLobby(ClientServices& services) {
    LobbyBgStaticData::RegisterParseEntry();
    // The growth plan's rows, which its red point reads.
    GrowthPlanStaticData::RegisterParseEntry();
    // The lobby's screens: the top bar's moves and view, the features' way to the bar and the main screen
    // (LobbyLinks), the main and full-screen views, the panels its screens open.
    RegisterLobbyScreens(services);
    // The lobby scene's figures (its control and role figures register with the screens).
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<LobbyCharacterControl>();
    registry.Register<LobbyPet3DModelControl>();
    registry.Register<PetPuppetControl>();
    registry.Register<LobbyPetPuppetControl>();
    registry.Register<RenderToTexturePuppetModel>();
    registry.Register<RenderToTextureControl>();
    // The shared widgets lobby screens put on their objects.
    registry.Register<ButtonControl>();
    registry.Register<CalculatorControl>();
    registry.Register<CenterScrollRect>();
    registry.Register<SelectButtonGroup>();
    registry.Register<SelectButton>();
    // The self-polling badges on the buttons of lobby screens, and the carnival rows the carnival badge reads.
    registry.Register<RedPoint_30Days>();
    registry.Register<RedPoint_SevenDay>();
    registry.Register<RedPoint_SevenDayActivity>();
    registry.Register<RedPoint_Mail>();
    registry.Register<RedPoint_RoleStoreFreeFriend>();
    registry.Register<RedPoint_Quest>();
    registry.Register<RedPoint_BattlePass>();
    registry.Register<RedPoint_Carnival>();
    registry.Register<RedPoint_Adventure>();
    registry.Register<RedPoint_CoGameRoomHaveMyRoom>();
    registry.Register<RedPoint_MainEquipCanLevelUp>();
    StaticDataControl::RegisterParseEntry(CarnivalQuestStaticData::TableName, &CarnivalQuestStaticData::InitStaticData);
}

} // namespace Game
