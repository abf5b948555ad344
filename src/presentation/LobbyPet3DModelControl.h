#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "lobby/data/LobbyCameraSetting.h"

namespace eng {
class GameObject;
}

namespace Game {

class LobbyCameraControl;

// The lobby's 3D pet viewer, on the main camera's object: shows one pet's awakened model at the origin (the
// default pet model when that model is missing), framed by the camera in modes Pet and StorePet. Every model
// loaded stays cached by pet id until the lobby scene ends; one request at a time is pending, and each load runs
// on the persistent client object under the connecting overlay.
class LobbyPet3DModelControl : public eng::Component {
public:
    using ECameraMode = LobbyCameraMode;
    static constexpr const char* LoadFlag = "LobbyPet3DModelControl.CoLoad3DModel";
    static constexpr const char* DefaultModel = "Pet/E000_001";

    // Parent of every pet model ("Pet3DModel", at the scene's origin).
    eng::Ref<eng::GameObject> ModelParent;
    // The pet model shown.
    eng::Ref<eng::GameObject> TargetPetModel;
    std::map<std::string, eng::Ref<eng::GameObject>> _Pet3DModelMap;
    // Pet id of the pending load; "" when none.
    std::string NowLoadingPetID;

    void Init();
    // Hides every pet model (they stay cached).
    void HidePet();
    // Shows a pet (ResetPart has no effect): at once, facing front, when cached; else after its load.
    void ChangePet(const std::string& inPetID, ECameraMode inMode, bool ResetPart = false);
    // The load routine; inCallback runs once the model is cached. A load that ends without a model clears the
    // pending request when it still names this pet.
    eng::Routine CoLoad3DModel(std::string inPetID, bool IsShowLoading, std::function<void()> inCallback);
    Game::LobbyCameraControl* LobbyCamera() const;

    std::string_view TypeName() const override { return "LobbyPet3DModelControl"; }
    bool WantsUpdate() const override { return false; }

private:
    static eng::Routine Load(eng::Ref<LobbyPet3DModelControl> self, std::string inPetID, bool IsShowLoading,
                             std::function<void()> inCallback);
    void OnLoaded(const std::string& inPetID, ECameraMode inMode, bool ResetPart);
    void ShowOnly(const std::string& inPetID);
};
ENG_RECORD_DECLARE(LobbyPet3DModelControl)
ENG_REGISTER_COMPONENT(LobbyPet3DModelControl)

} // namespace Game
