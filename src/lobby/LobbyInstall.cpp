#include "lobby/LobbyInstall.h"

#include <memory>

#include "activities/data/CarnivalQuestStaticData.h"
#include "activities/data/GrowthPlanStaticData.h"
#include "content/StaticDataControl.h"
#include "core/ClientServices.h"
#include "core/ui/LobbyBarView.h"
#include "core/widgets/ButtonControl.h"
#include "core/widgets/CalculatorControl.h"
#include "core/widgets/CenterScrollRect.h"
#include "core/widgets/SelectButtonGroup.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "events/ui/BattlePassUIControl.h"
#include "lobby/LobbyControl.h"
#include "lobby/LobbyEquip3DModelControl.h"
#include "lobby/LobbyRoleControl.h"
#include "lobby/LobbyScreenLinks.h"
#include "lobby/RedPointEvents.h"
#include "lobby/RedPointLocal.h"
#include "lobby/RedPointSignIn.h"
#include "lobby/RedPointStages.h"
#include "lobby/data/LobbyBgStaticData.h"
#include "lobby/ui/ButtonClickEffectControl.h"
#include "lobby/ui/DescriptionPanel.h"
#include "lobby/ui/LobbyFullScreenControl.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "pets/PetPuppetControl.h"
#include "presentation/LobbyPet3DModelControl.h"
#include "presentation/LobbyPetPuppetControl.h"
#include "presentation/RenderToTextureControl.h"
#include "presentation/RenderToTexturePuppetModel.h"

namespace Game {

namespace {
class TopBarView final : public LobbyBarView {
public:
    eng::GameObject* Bar() const override {
        LobbyToolBar* bar = LobbyToolBar::Live();
        return bar ? &bar->gameObject() : nullptr;
    }
};
} // namespace

void InstallLobby(ClientServices& services) {
    LobbyBgStaticData::RegisterParseEntry();
    // The growth plan's rows, which its red point reads.
    GrowthPlanStaticData::RegisterParseEntry();
    LobbyToolBar::InstallItemLinks(services);
    InstallLobbyLinks(services);
    // The lobby scene's components and the panels its screens open.
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<LobbyMainUIControl>();
    registry.Register<LobbyFullScreenControl>();
    registry.Register<LobbyRoleControl>();
    registry.Register<LobbyControl>();
    registry.Register<LobbyCharacterControl>();
    registry.Register<LobbyPet3DModelControl>();
    registry.Register<LobbyEquip3DModelControl>();
    registry.Register<PetPuppetControl>();
    registry.Register<LobbyPetPuppetControl>();
    registry.Register<RenderToTexturePuppetModel>();
    registry.Register<RenderToTextureControl>();
    registry.Register<DescriptionPanel>();
    registry.Register<BattlePassUIControl>();
    // The shared widgets lobby screens put on their objects.
    registry.Register<ButtonControl>();
    registry.Register<ButtonClickEffectControl>();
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
    // Toasts that ask for it rise over the lobby's top bar.
    services.Set<LobbyBarView>(std::make_shared<TopBarView>());
}

} // namespace Game
