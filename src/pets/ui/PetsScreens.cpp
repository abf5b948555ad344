/*
 * Connects the pet screens to the screen router and the pet widgets to the component registry. The
 * three route handlers turn an argument struct into a panel call: the hub and the picker are
 * filled in the callback that receives the panel, while the reward panel takes its values
 * directly.
 */
#include "pets/PetsInstall.h"

#include "core/ClientServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "pets/data/Screens.h"
#include "pets/ui/PetAddClassUI.h"
#include "pets/ui/PetAddExpUI.h"
#include "pets/ui/PetFateItem.h"
#include "pets/ui/PetInfoUIControl.h"
#include "pets/ui/PetRewardUIControl.h"
#include "pets/ui/PetSelectUIControl.h"
#include "pets/ui/PetUIControl.h"
#include "pets/ui/widgets/PetIconControl.h"
#include "pets/ui/widgets/PetSelectListControl.h"

namespace Game {

void RegisterPetsScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(PetHubScreen, [](const PetHubArgs& args) {
        // The arguments are copied into the callback, so it holds no reference to the router's
        // `args` once the handler has returned.
        PetUIControl::ShowPanel([args](PetUIControl* pets) {
            if (!pets) return;
            // Without `dispatch` no mode is set here, and an empty pet id leaves the panel's pet
            // data untouched, so a hub opened with default arguments gets no further setup.
            if (args.dispatch) pets->SetMode(PetUIControl::eMainMode::Dispatch);
            if (!args.petId.empty()) pets->SetPetInfoData(args.petId);
        });
    });
    router.Register(PetSelectScreen, [](const PetSelectArgs& args) {
        PetSelectUIControl::ShowPanel([petId = args.petId](PetSelectUIControl* select) {
            if (select) select->SetData(petId);
        });
    });
    router.Register(PetRewardScreen, [](const PetRewardArgs& args) {
        PetRewardUIControl::ShowPanel(args.message, args.items, args.petId, args.onClose, args.merge);
    });
    // The pet list and icon that team screens embed.
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<PetSelectListControl>();
    registry.Register<PetIconControl>();
    // The pet info panel, its level-up and class-up pages, its fate cells and the pet picker.
    registry.Register<PetInfoUIControl>();
    registry.Register<PetAddExpUI>();
    registry.Register<PetAddClassUI>();
    registry.Register<PetFateItem>();
    registry.Register<PetFateIcon>();
    registry.Register<PetSelectUIControl>();
}

} // namespace Game
