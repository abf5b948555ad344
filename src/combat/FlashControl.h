#pragma once

#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace eng {
class Material;
class Texture;
} // namespace eng

namespace Game {

class CharacterControl;

// The hit flash of a fighter's (or a trap's) renderers, through the shader parameters "_Color" and "_Flash"
// (neutral 1): a short flash on a hit that fades back to 1, a held tint while frozen or in a power body, and the
// recorded look put back afterwards. The component is enabled only while it animates something.
class FlashControl : public eng::Component {
public:
    // The fighters' shader: it reads "_Color", "_MainTex", "_Flash" and the corpse dissolve "_Amount".
    static constexpr const char* FighterShader = "Fighter/Standard";
    // Registers the fighters' shader (once per process; later calls return the same).
    static void RegisterFighterShader();

    // One renderer it may touch, with the material (instance) and colour it had when recorded.
    struct SourceRenderer {
        eng::Ref<eng::Renderer> Renderer;
        std::shared_ptr<eng::Material> Material;
        // The material's "_Color"; opaque black when it has none.
        eng::Color Color{0, 0, 0, 1};
        // The material's main texture when recorded, so that a reset undoes a texture swap on it too.
        std::shared_ptr<eng::Texture> MainTexture;
    };

    // This object never flashes on hits (template).
    bool IsTransparent = false;
    // When not empty, exactly these renderers are flashed (template).
    std::vector<eng::Ref<eng::Renderer>> CustomRenderMap;
    float FlashTime = 0;
    float FlashValue = 0;
    // Upper bound of a hit flash's start value (template).
    float MaxFlashValue = 300;
    // A held tint (freeze or power body) is on; the flash does not fade.
    bool IsChangeColor = false;

    // The renderers touched and their recorded look, built on first use.
    const std::vector<SourceRenderer>& RendererMap();
    bool IsRendererMapBuilt() const { return mapBuilt_; }

    // Starts a hit flash (restarting a running one); ignored by a transparent or inactive object.
    void Flash();
    // Holds the freeze tint until ResetRenderer.
    void Freeze();
    // Holds the power-body tint until ResetRenderer.
    void PowerBody();
    // Puts back the recorded look and ends any flash or tint.
    void ResetRenderer();
    // Records the look again from the current renderers of the tree (after a material swap).
    void SaveNowSetting();
    // Writes FlashValue into "_Flash" of every material of every mapped renderer.
    void SetFlashValue();

    // Replaces the fighter's flash component by a new one, which records its look on first use; the old one is
    // disabled at once and destroyed at the frame's end. Returns the new one.
    static FlashControl* ResetFlashControl(Game::CharacterControl* inCharacterControl);

    std::string_view TypeName() const override { return "FlashControl"; }
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    SourceRenderer Record(eng::Renderer* renderer) const;
    void BuildTreeMap();
    void Tint(const eng::Color& color, float flashValue);

    std::vector<SourceRenderer> rendererMap_;
    bool mapBuilt_ = false;
};
ENG_RECORD_DECLARE(FlashControl)
ENG_REGISTER_COMPONENT(FlashControl)

} // namespace Game
