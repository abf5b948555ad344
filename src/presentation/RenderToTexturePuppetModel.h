#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/figure/EyeBlink.h"
#include "engine/figure/ModelMatrix.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/PostRenderReceiver.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RawImage.h"

namespace eng {
class Camera;
class RenderTexture;
class TextAsset;
class Texture2D;
namespace figure {
class FigureModel;
class FigureMotion;
class MotionQueue;
} // namespace figure
} // namespace eng

namespace Game {

// An animated 2D figure of the figure kit (engine/figure), drawn by a camera of its own into a render texture from
// the scene's pool (RenderToTextureControl) that an interface image shows. The template names its model data,
// textures and motions by asset path; they load when the figure starts (motions when first needed). The figure
// plays one looped motion on each of its body and face queues, optionally after a one-shot lead-in, and draws
// (advancing its motions) only after its camera has rendered and only while its image is active: hidden, it keeps
// its motion state and goes on where it stopped when shown again.
class RenderToTexturePuppetModel final : public eng::Component, public eng::PostRenderReceiver {
public:
    using MotionPtr = std::shared_ptr<const eng::figure::FigureMotion>;

    // Set in the template: the model data (a text asset of kit bytes), the textures by slot (0 body and clothes,
    // 1 head, 2 weapon), the camera's orthographic size, the figure's position, the motions (known by the last
    // part of their path, "Laugh_Body.mtn"), the lead-in and the motion played from the start (or empty).
    std::string mocFile;
    std::vector<std::string> textures;
    float ZoomSize = 1;
    eng::Vector3 OffsetPosition;
    std::vector<std::string> MotionFiles;
    std::string DefaultPreMotion;
    std::string DefaultMotion;
    // Developer aid, in a development run only: switching TestMotion on starts these motions (by the last part of
    // their paths) looped on the body and the face at the next drawn frame, and switches it off.
    std::string TestMotionBody;
    std::string TestMotionFace;
    bool TestMotion = false;
    // Whether the story player loads the role's weapon with the figure.
    bool IsLoadWeapon = true;

    // What the figure holds while it runs.
    std::optional<std::map<std::string, MotionPtr>> MotionMap;
    std::shared_ptr<eng::figure::MotionQueue> MotionMgr;
    std::shared_ptr<eng::figure::MotionQueue> FaceMotionMgr;
    std::shared_ptr<eng::figure::FigureModel> puppetModel;
    // The bytes of mocFile and the textures of `textures`, as loaded.
    std::shared_ptr<const eng::TextAsset> mocData;
    std::vector<std::shared_ptr<const eng::Texture2D>> textureData;
    // The motion last asked for (looped), or none.
    MotionPtr NowMotion;
    std::shared_ptr<const eng::Texture2D> HeadTexture;
    std::shared_ptr<const eng::Texture2D> WeaponTexture;
    bool IsInit = false;
    eng::Ref<eng::Camera> puppetCamera;
    eng::Ref<eng::ui::RawImage> image;
    std::optional<eng::figure::ModelMatrix> matrix;
    // Set up at start; the drawing step does not apply it, so figures do not blink by themselves.
    eng::figure::EyeBlink eyeBlink;

    // Plays `inName` looped on the face queue or the body queue, after the one-shot lead-in `inPreMotion` when
    // given (none or empty: at once). A name that is not a loaded motion changes nothing. Stops every routine of
    // the figure first, so a lead-in still waiting on either queue is abandoned.
    void SetMotion(std::optional<std::string> inPreMotion, std::string inName, bool IsFaceMotion);
    void SetDefaultMotion();
    // Puts the render texture on the image (when both exist).
    void SetTextureToRawImage();
    // Hands the render texture back to the pool; the image keeps showing it until it gets another.
    void ReleaseTexture();
    // Shows (opacity 1) or hides (opacity 0) a named part of the model, or each part of a list in order.
    void SetAvatarPart(const std::string& inPartName, bool IsShow);
    void SetAvatarPart(const std::vector<std::string>& inPartNameList, bool IsShow);
    // Swaps in the clothes texture at `inMocFileName` and the model data at that name (with "_W" when
    // `isIncludeWeapon`) plus ".moc"; a texture or model that does not load changes nothing. A routine to start
    // on this figure.
    eng::Routine ChangeClothes(std::string inMocFileName, bool isIncludeWeapon);
    // Loads the motions into the map and makes the two queues, when not done yet.
    void InitMotionMap();

    // The render texture the camera draws into, or none.
    const std::shared_ptr<eng::RenderTexture>& Texture() const { return renderTexture_; }

    std::string_view TypeName() const override { return "RenderToTexturePuppetModel"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnPostRender(eng::Camera& camera) override;

private:
    eng::Routine ProcesstMotion(std::optional<std::string> inPreMotion, std::string inName, bool IsFaceMotion);
    void setCamera();
    void setRenderTexture();
    void setModelMatrix();
    void setEyeBlink();
    void TestPlayerMotion();
    // Loads a model from bytes and binds slot 0 to `body`, slots 1 and 2 to the head and weapon textures.
    std::shared_ptr<eng::figure::FigureModel> MakeModel(const eng::TextAsset& data,
                                                        std::shared_ptr<const eng::Texture2D> body);

    std::shared_ptr<eng::RenderTexture> renderTexture_;
};
ENG_RECORD_DECLARE(RenderToTexturePuppetModel)
ENG_REGISTER_COMPONENT(RenderToTexturePuppetModel)

} // namespace Game
