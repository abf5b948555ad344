#include "engine/assets/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/RefFields.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxSetCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIAnimation.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng::ui {

ENG_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
         LowerRight)
ENG_ENUM(HorizontalWrapMode, Wrap, Overflow)
ENG_ENUM(VerticalWrapMode, Truncate, Overflow)
ENG_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)
ENG_ENUM(ImageType, Simple, Sliced, Tiled, Filled)
ENG_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)
ENG_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)
ENG_ENUM(ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Pin, Password)
ENG_ENUM(MovementType, Unrestricted, Elastic, Clamped)
ENG_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)
ENG_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)
ENG_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

ENG_RECORD(RectOffset, ENG_FIELD(left), ENG_FIELD(right), ENG_FIELD(top), ENG_FIELD(bottom))

ENG_RECORD(RectTransform, ENG_FIELD(anchorMin), ENG_FIELD(anchorMax), ENG_FIELD(pivot), ENG_FIELD(anchoredPosition),
           ENG_FIELD(sizeDelta))
ENG_RECORD(Canvas, ENG_FIELD(isMainCanvas), ENG_FIELD(renderMode), ENG_FIELD(sortingOrder), ENG_FIELD(overrideSorting),
           ENG_FIELD(planeDistance), ENG_FIELD(worldCamera), ENG_FIELD(scaleFactor))
ENG_RECORD(CanvasGroup, ENG_FIELD(alpha), ENG_FIELD(interactable), ENG_FIELD(blocksRaycasts),
           ENG_FIELD(ignoreParentGroups))
ENG_RECORD(Graphic, ENG_FIELD(color), ENG_FIELD(raycastTarget))
ENG_RECORD_DERIVED(Text, Graphic, ENG_FIELD(text), ENG_FIELD(font), ENG_FIELD(fontSize), ENG_FIELD(fontStyle),
                   ENG_FIELD(lineSpacing), ENG_FIELD(supportRichText), ENG_FIELD(alignment),
                   ENG_FIELD(horizontalOverflow), ENG_FIELD(verticalOverflow))
ENG_RECORD_DERIVED(Image, Graphic, ENG_FIELD(sprite), ENG_FIELD(overrideSprite), ENG_FIELD(type), ENG_FIELD(fillMethod),
                   ENG_FIELD(fillOrigin), ENG_FIELD(fillClockwise), ENG_FIELD(preserveAspect))
ENG_RECORD_DERIVED(RawImage, Graphic, ENG_FIELD(textureName))
ENG_RECORD(Selectable, ENG_FIELD(interactable), ENG_FIELD(targetGraphic))
ENG_RECORD_DERIVED(Button, Selectable)
ENG_RECORD_DERIVED(Toggle, Selectable, ENG_FIELD(graphic))
ENG_RECORD_DERIVED(InputField, Selectable, ENG_FIELD(textComponent), ENG_FIELD(placeholder), ENG_FIELD(characterLimit),
                   ENG_FIELD(contentType), ENG_FIELD(readOnly))
ENG_RECORD_DERIVED(Slider, Selectable, ENG_FIELD(minValue), ENG_FIELD(maxValue), ENG_FIELD(wholeNumbers),
                   ENG_FIELD(direction), ENG_FIELD(fillRect), ENG_FIELD(handleRect))
ENG_RECORD(ToggleGroup, ENG_FIELD(allowSwitchOff))
ENG_RECORD(ScrollRect, ENG_FIELD(content), ENG_FIELD(viewport), ENG_FIELD(horizontal), ENG_FIELD(vertical),
           ENG_FIELD(movementType), ENG_FIELD(elasticity), ENG_FIELD(inertia), ENG_FIELD(decelerationRate),
           ENG_FIELD(scrollSensitivity), ENG_FIELD(horizontalScrollbar), ENG_FIELD(verticalScrollbar))
ENG_RECORD(LayoutGroup, ENG_FIELD(padding), ENG_FIELD(childAlignment))
ENG_RECORD_DERIVED(HorizontalOrVerticalLayoutGroup, LayoutGroup, ENG_FIELD(spacing), ENG_FIELD(childControlWidth),
                   ENG_FIELD(childControlHeight), ENG_FIELD(childForceExpandWidth), ENG_FIELD(childForceExpandHeight),
                   ENG_FIELD(reverseArrangement))
ENG_RECORD_DERIVED(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
ENG_RECORD_DERIVED(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
ENG_RECORD_DERIVED(GridLayoutGroup, LayoutGroup, ENG_FIELD(constraint), ENG_FIELD(constraintCount))
ENG_RECORD(ContentSizeFitter, ENG_FIELD(horizontalFit), ENG_FIELD(verticalFit))
ENG_RECORD(LayoutElement, ENG_FIELD(ignoreLayout), ENG_FIELD(minWidth), ENG_FIELD(minHeight),
           ENG_FIELD(preferredWidth), ENG_FIELD(preferredHeight))
ENG_RECORD(UIAnimation, ENG_FIELD(useUnscaledTime), ENG_FIELD(playOnEnable))

} // namespace eng::ui

namespace eng {

namespace {
template <class... Ts>
void RegisterAll() {
    auto& registry = ComponentRegistry::Instance();
    (registry.Register<Ts>(), ...);
}
} // namespace

void RegisterEngineComponents() {
    static const bool once = [] {
        using namespace eng::ui;
        RegisterAll<RectTransform, Canvas, CanvasGroup, Text, Image, RawImage, Button, Toggle, ToggleGroup, InputField,
                    Slider, Scrollbar, ScrollRect, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup,
                    ContentSizeFitter, LayoutElement, RectMask, EventSystem, EventTrigger, UIAnimation, RecyclingList>();
        RegisterAll<SphereCollider, CapsuleCollider, BoxCollider, BoxSetCollider, CharacterBody, Rigidbody>();
        RegisterAll<Animator, AudioSource, AudioListener, Camera, Light, ParticleSystem, MeshRenderer,
                    SkinnedMeshRenderer>();
        return true;
    }();
    (void)once;
    // Recycling lists copy their cell template through the template cloner.
    ui::RecyclingList::SetCloneFunction(
        [](GameObject& source, GameObject& parent) { return Instantiate(source, &parent); });
}

} // namespace eng
