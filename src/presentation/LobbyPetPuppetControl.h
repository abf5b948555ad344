#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RawImage.h"

namespace Game {

class RenderToTexturePuppetModel;

// The lobby's 2D pet viewer, on the main camera's object (LobbyControl::Init adds it): every pet figure loaded in
// this lobby scene by pet id, at most one of them shown in an interface image at a time; the others stop drawing.
class LobbyPetPuppetControl : public eng::Component {
public:
    static constexpr const char* FallbackPuppetPath = "Show/E000";

    std::map<std::string, eng::Ref<RenderToTexturePuppetModel>, std::less<>> _PetPuppetTextureMap;
    std::string _NowPetID;

    // The figure of the pet shown, or none.
    RenderToTexturePuppetModel* Model() const;
    const std::string& NowPetID() const { return _NowPetID; }

    // Shows a pet's figure in the image: detaches every cached figure (no motion asked, no image), then attaches
    // the pet's own, loading it on first use.
    void SetPetID(const std::string& inPetID, eng::ui::RawImage* inImage);
    // "Show/" and the pet's figure name from its PetShow row; empty when the pet has no row.
    static std::string GetPuppetPath(const std::string& inID);
    // Loads the pet's figure (the fallback "Show/E000" when its own does not load), caches it unless a parallel
    // load cached one first, and shows it in the image. When no figure loads, a "Pet Puppet" box says so and
    // nothing is cached.
    eng::Routine CoLoadPuppet(std::string inPetID, eng::Ref<eng::ui::RawImage> inImage);

    std::string_view TypeName() const override { return "LobbyPetPuppetControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD_DECLARE(LobbyPetPuppetControl)
ENG_REGISTER_COMPONENT(LobbyPetPuppetControl)

} // namespace Game
