#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Game {

class PetBehaviorStaticData;

// The 2D animated pet of the pet screens and the lobby's home panel. The lobby's pet viewer draws the pet's figure
// into `Puppet` (PetPuppetViewer); this component sends it body and face motions and runs the touch zones (head,
// chest, other), the hold that touches the head (with its progress bar and hand cursor), the reactions of the
// behaviour table (motions, effect, voice, bubble), the greetings and the speech bubble. The head-touch request
// is the host's (OnTouchHeadSuccess). Pointer events come from the touch area this component sits on; the object
// under the pointer is the zone. Main thread only.
class PetPuppetControl final : public eng::Component,
                               public eng::ui::IBeginDragHandler,
                               public eng::ui::IDragHandler,
                               public eng::ui::IEndDragHandler,
                               public eng::ui::IPointerClickHandler,
                               public eng::ui::IPointerExitHandler {
public:
    static constexpr const char* LaughMotion = "Laugh_Body.mtn";
    static constexpr const char* LaughFaceMotion = "Laugh.mtn";
    static constexpr const char* OutTrigger = "Out";
    static constexpr const char* HiddenState = "Base Layer.Hide";
    // The bubble is hidden at the latest this long after its out animation started.
    static constexpr float HideTimeoutSeconds = 5.0f;

    std::string PetTribeID = "1";
    eng::Ref<eng::ui::RawImage> Puppet;
    std::string LastMotion;
    std::string LastFaceMotion;
    std::string IdleMotion = "Normal_Body.mtn";
    std::string IdleFaceMotion = "Normal.mtn";
    bool ShowTouchProgressBar = false;
    // Optional; its parent object is what shows and hides.
    eng::Ref<eng::ui::Image> TouchProgressBar;
    eng::Ref<eng::GameObject> TouchHead;
    eng::Ref<eng::GameObject> TouchChest;
    eng::Ref<eng::GameObject> TouchOther;
    eng::Ref<eng::GameObject> TouchHeadPromat;
    eng::Ref<eng::GameObject> HandRectTrans;
    float TouchHeadTime = 1;
    std::function<void()> OnTouchHeadSuccess;
    eng::Ref<eng::GameObject> TouchHeadSuccessEffect;
    bool IsDrag = false;
    bool IsPlayMotion = false;
    bool IsCanTouch = true;
    float BeginDragTime = 0;
    // The bubble object and its text label; without DialogObject the label's parent is the bubble.
    eng::Ref<eng::GameObject> DialogObject;
    eng::Ref<eng::ui::Text> DialogText;
    eng::Ref<eng::Animator> DialogAnimator;
    float _TimeOut = 0;

    // Sets the pet and starts loading its figure.
    void LoadPuppet(const std::string& inPetID);
    // Hides the bubble and the image, has the viewer draw PetTribeID into the image, waits for the game, the
    // figure and its readiness, shows the image, then greets (the login scene, or once after a login) or idles.
    eng::Routine CoLoadPuppet();
    // The lobby's hourly chime: the row for the given seconds, without its voice (the lobby played it); nothing
    // without a row or while this pet is not active in the scene.
    void OnPlayPetChronopher(std::shared_ptr<PetBehaviorStaticData> inRow, float inWaitSec);
    // Replaces the idle motions (an empty one keeps the current), playing the idle at once (forced) when asked.
    void SetIdleMotion(const std::string& inMotion, const std::string& inFaceMotion, bool isPlayNow);
    void Idle(bool isForce);
    // Shows the bubble with the text for the given seconds of game time, then hides it. A later bubble replaces
    // an earlier one (the earlier one's end then leaves the later one alone).
    eng::Routine ShowPetDialog(std::string inDialog, float inSec);
    // Starts ShowPetDialog on this pet (nothing while it is inactive).
    void StartPetDialog(const std::string& inDialog, float inSec);
    // Starts the bubble-hiding routine.
    void HideDialog();
    // The paid reset of the head-touch count, with its checks and boxes.
    void OnResetPetTouchHead();

    // The reaction routine: ends a hold; with a row, plays its motions and effect, waits for its voice when asked,
    // shows its line, ignores taps for 0.5 s, then idles after the wait and hides the bubble.
    eng::Routine PlayMotion(std::shared_ptr<PetBehaviorStaticData> inRow, float inWaitSec, bool isPlayVoice);
    // Sends the motions to the figure: each when forced or when it differs from the last one sent.
    void ShowPuppetMotion(const std::string& inMotion, const std::string& inFaceMotion, bool isForce);
    // Puts the text into the bubble label at once, a markup run at a time (never half a tag).
    void ShowDialog(const std::string& inText);
    // Fires "Out" and hides the bubble once the animator is in "Base Layer.Hide" or after 5 s.
    eng::Routine CoHideDialog();
    // Copies the markup run that starts at `index` (a '<') through the second '>' after it into `builder`, or to
    // the end of the text when the run is not closed; the index of the last character copied (at least `index`).
    static std::size_t AppendToTag(std::string& builder, const std::string& text, std::size_t index);
    bool CheckIsDrag(const eng::GameObject* inObject) const;

    void OnBeginDrag(eng::ui::PointerEventData& data) override;
    void OnDrag(eng::ui::PointerEventData& data) override;
    void OnEndDrag(eng::ui::PointerEventData& data) override;
    void OnPointerClick(eng::ui::PointerEventData& data) override;
    void OnPointerExit(eng::ui::PointerEventData& data) override;

    std::string_view TypeName() const override { return "PetPuppetControl"; }
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoginHello();
    void Laugh();
    void BeginTouch();
    void EndTouch();
    void OnTouchHead();
    void OnTouchChest();
    void OnTouchOther();
    void React(int type);
    void OnUpdateFeelSuccess();
    void ShowEffect(const std::string& inEffectName);
    eng::GameObject* Bubble() const;
    void SetBubbleShown(bool shown);
    void MoveHand(eng::Vector2 screenPoint);

    int dialogCount_ = 0;
};
ENG_RECORD_DECLARE(PetPuppetControl)
ENG_REGISTER_COMPONENT(PetPuppetControl)

} // namespace Game
