#include "pets/PetsInstall.h"

#include "core/ClientServices.h"
#include "pets/data/Screens.h"
#include "pets/ui/PetRewardUIControl.h"
#include "pets/ui/PetSelectUIControl.h"
#include "pets/ui/PetUIControl.h"

namespace Game {

void RegisterPetsScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(PetHubScreen, [](const PetHubArgs& args) {
        PetUIControl::ShowPanel([args](PetUIControl* pets) {
            if (!pets) return;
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
}

} // namespace Game
