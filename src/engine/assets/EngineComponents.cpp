/*
 * Gives the reflection layer the enum names and field lists of the engine's components, then
 * enters those components in the component registry. The ENG_ENUM and ENG_RECORD lines are the
 * data: a field appears in a JSON file under the name listed here, and a derived record names the
 * base it extends. RegisterEngineComponents is the action: it passes the component types to
 * ComponentRegistry and installs the callbacks that let Animator load controllers and
 * RecyclingList clone cells. It has to run before templates are loaded, since component names are
 * looked up in that registry.
 */
#include "engine/assets/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectPool.h"
#include "engine/assets/RefFields.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/multiplayer/NetworkIdentity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxSetCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Projector.h"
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

// These lists double as the file format. FieldJson reads an enum from its member name and writes
// the name back, and it reports a key that matches no listed field, so renaming a member or field
// here breaks documents that use the old word. ENG_FIELD_EX separates the two names: the member
// trigger_ is "isTrigger" in files. A record listed with no fields, such as MeshFilter, has none
// of its own to set. The base given to ENG_RECORD_DERIVED also counts when references are matched:
// a reference asking for a "Selectable" component accepts a Button.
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
ENG_RECORD_DERIVED(GridLayoutGroup, LayoutGroup, ENG_FIELD(cellSize), ENG_FIELD(spacing), ENG_FIELD(constraint),
                   ENG_FIELD(constraintCount))
ENG_RECORD(ContentSizeFitter, ENG_FIELD(horizontalFit), ENG_FIELD(verticalFit))
ENG_RECORD(LayoutElement, ENG_FIELD(ignoreLayout), ENG_FIELD(minWidth), ENG_FIELD(minHeight), ENG_FIELD(preferredWidth),
           ENG_FIELD(preferredHeight))
ENG_RECORD(UIAnimation, ENG_FIELD(useUnscaledTime), ENG_FIELD(playOnEnable))
ENG_ENUM(RecyclingList::Direction, Vertical, Horizontal)
// The list's layout; its scroll view, content and viewport come from the ScrollRect beside it.
ENG_RECORD(RecyclingList, ENG_FIELD(direction), ENG_FIELD(cellTemplate), ENG_FIELD(cellSize), ENG_FIELD(spacing),
           ENG_FIELD(padding), ENG_FIELD(columns))

} // namespace eng::ui

namespace eng {

// Named pools of template copies under their container, each template by path below it.
ENG_RECORD_NAMED(ObjectPool::Pool, "ObjectPool.Pool", void, ENG_FIELD(name), ENG_FIELD(templatePath),
                 ENG_FIELD(maxCount))
ENG_RECORD(ObjectPool, ENG_FIELD(pools))
ENG_RECORD_NAMED(mp::NetworkIdentity, "NetworkIdentity", void)

// Bodies, colliders, animators, cameras, lights, renderers, particles and audio sources as templates author them.
// Sizes and flags are written straight into the components: templates set them before the component is enabled,
// so the physics world and the animator read them when they register.
ENG_ENUM(CapsuleCollider::Axis, X, Y, Z)
ENG_ENUM(AnimatorUpdateMode, Normal, UnscaledTime)
ENG_ENUM(CameraClearFlags, Skybox, SolidColor, Depth, Nothing)
ENG_ENUM(LightType, Directional, Point, Spot)
ENG_ENUM(LightShadows, None, Hard, Soft)
ENG_ENUM(ShadowCastingMode, Off, On, TwoSided, ShadowsOnly)
ENG_ENUM(AudioRolloffMode, Logarithmic, Linear, Custom)

ENG_RECORD(Bounds, ENG_FIELD(center), ENG_FIELD(size))
ENG_RECORD_NAMED(BoxSetCollider::Box, "BoxSetCollider.Box", void, ENG_FIELD(center), ENG_FIELD(size),
                 ENG_FIELD(rotation))

ENG_RECORD(Collider, ENG_FIELD_EX(trigger_, "isTrigger", reflect::FieldFlags::None))
ENG_RECORD_DERIVED(SphereCollider, Collider, ENG_FIELD_EX(center_, "center", reflect::FieldFlags::None),
                   ENG_FIELD_EX(radius_, "radius", reflect::FieldFlags::None))
ENG_RECORD_DERIVED(CapsuleCollider, Collider, ENG_FIELD_EX(center_, "center", reflect::FieldFlags::None),
                   ENG_FIELD_EX(radius_, "radius", reflect::FieldFlags::None),
                   ENG_FIELD_EX(height_, "height", reflect::FieldFlags::None),
                   ENG_FIELD_EX(direction_, "direction", reflect::FieldFlags::None))
ENG_RECORD_DERIVED(BoxCollider, Collider, ENG_FIELD_EX(center_, "center", reflect::FieldFlags::None),
                   ENG_FIELD_EX(size_, "size", reflect::FieldFlags::None))
ENG_RECORD_DERIVED(BoxSetCollider, Collider, ENG_FIELD_EX(boxes_, "boxes", reflect::FieldFlags::None))
ENG_RECORD_DERIVED(CharacterBody, Collider, ENG_FIELD_EX(center_, "center", reflect::FieldFlags::None),
                   ENG_FIELD_EX(radius_, "radius", reflect::FieldFlags::None),
                   ENG_FIELD_EX(height_, "height", reflect::FieldFlags::None), ENG_FIELD(slopeLimit),
                   ENG_FIELD(stepOffset), ENG_FIELD(skinWidth), ENG_FIELD(minMoveDistance))
ENG_RECORD(Rigidbody, ENG_FIELD(velocity), ENG_FIELD(useGravity), ENG_FIELD(isKinematic))

ENG_RECORD(Animator, ENG_FIELD(controllerPath), ENG_FIELD_EX(speed_, "speed", reflect::FieldFlags::None),
           ENG_FIELD(updateMode), ENG_FIELD(applyRootMotion), ENG_FIELD(keepStateOnDisable))

ENG_RECORD(Camera, ENG_FIELD(fieldOfView), ENG_FIELD(nearClipPlane), ENG_FIELD(farClipPlane), ENG_FIELD(orthographic),
           ENG_FIELD(orthographicSize), ENG_FIELD(depth), ENG_FIELD(clearFlags), ENG_FIELD(backgroundColor),
           ENG_FIELD(cullingMask), ENG_FIELD(allowHDR), ENG_FIELD(allowMSAA), ENG_FIELD(layerCullDistances))
ENG_RECORD(Light, ENG_FIELD(type), ENG_FIELD(color), ENG_FIELD(intensity), ENG_FIELD(range), ENG_FIELD(spotAngle),
           ENG_FIELD(shadows), ENG_FIELD(shadowStrength), ENG_FIELD(shadowBias), ENG_FIELD(shadowNormalBias),
           ENG_FIELD(cullingMask))
ENG_RECORD(Renderer, ENG_FIELD(shadowCastingMode), ENG_FIELD(receiveShadows), ENG_FIELD(useReflectionProbes),
           ENG_FIELD(sortingOrder), ENG_FIELD(localBounds))
ENG_RECORD_DERIVED(MeshRenderer, Renderer)
ENG_RECORD(MeshFilter)
ENG_RECORD_DERIVED(SkinnedMeshRenderer, Renderer, ENG_FIELD(rootBone), ENG_FIELD(updateWhenOffscreen))
ENG_RECORD_DERIVED(ParticleSystemRenderer, Renderer)
ENG_RECORD(ParticleSystem, ENG_FIELD(duration), ENG_FIELD(loop), ENG_FIELD(playOnAwake), ENG_FIELD(startDelay),
           ENG_FIELD(startLifetime), ENG_FIELD(simulationSpeed), ENG_FIELD(useUnscaledTime))
ENG_RECORD(AudioSource, ENG_FIELD(volume), ENG_FIELD(pitch), ENG_FIELD(loop), ENG_FIELD(mute), ENG_FIELD(playOnAwake),
           ENG_FIELD(ignoreListenerPause), ENG_FIELD(ignoreListenerVolume), ENG_FIELD(spatialBlend),
           ENG_FIELD(dopplerLevel), ENG_FIELD(minDistance), ENG_FIELD(maxDistance), ENG_FIELD(rolloffMode))
ENG_RECORD(Dissolve, ENG_FIELD(speed), ENG_FIELD(time))
ENG_RECORD(Projector, ENG_FIELD(orthographic), ENG_FIELD(orthographicSize), ENG_FIELD(fieldOfView),
           ENG_FIELD(aspectRatio), ENG_FIELD(nearClipPlane), ENG_FIELD(farClipPlane), ENG_FIELD(ignoreLayers))
ENG_RECORD(PostProcessingBehaviour)

namespace {
// Registers each type of the pack through a fold over the comma operator, which runs the calls
// from left to right, so types enter the registry in the order the caller lists them. A new
// component type needs to be added to one of the lists below; describing it with ENG_RECORD alone
// does not register it.
template <class... Ts> void RegisterAll() {
    // Bound by reference because the registrations must land in the one shared registry; a copy
    // would take them and be gone when the function returns.
    auto& registry = ComponentRegistry::Instance();
    (registry.Register<Ts>(), ...);
}
} // namespace

// Only the registration is guarded to run once. The two callback setters below run on every call
// and install the same captureless functions again, so a repeated call changes nothing they do.
// Both callbacks reach back into the assets layer, Resources for controllers and Instantiate for
// list cells, which lets the animation and UI classes use those services through a function they
// are handed.
void RegisterEngineComponents() {
    // The initializer of a function-local static runs on the first call only, and the language
    // makes concurrent callers wait until it has finished. If a registration throws, the static
    // stays uninitialized and the next call starts the lists again from the first type.
    static const bool once = [] {
        using namespace eng::ui;
        // The using directive holds only inside this lambda, which is why RecyclingList is
        // qualified with ui:: further down. Graphic, Selectable, LayoutGroup and
        // HorizontalOrVerticalLayoutGroup are described above but not listed here: they serve as
        // base records, while the concrete controls are what gets registered. RectOffset is
        // likewise a plain value inside other components. Scrollbar, RectMask, EventSystem and
        // EventTrigger are registered without a field list in the block above.
        RegisterAll<RectTransform, Canvas, CanvasGroup, Text, Image, RawImage, Button, Toggle, ToggleGroup, InputField,
                    Slider, Scrollbar, ScrollRect, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup,
                    ContentSizeFitter, LayoutElement, RectMask, EventSystem, EventTrigger, UIAnimation,
                    RecyclingList>();
        // Collider itself is not in the list, yet its name still works in references. The five
        // shapes from SphereCollider to CharacterBody name it as their base record, so a reference
        // with the component name "Collider" matches any of them. Rigidbody has no such base and
        // is matched by its own name.
        RegisterAll<SphereCollider, CapsuleCollider, BoxCollider, BoxSetCollider, CharacterBody, Rigidbody>();
        // Renderer is left out for the same reason as Collider: MeshRenderer, SkinnedMeshRenderer
        // and ParticleSystemRenderer extend its record and take the shared shadow, sorting and
        // bounds fields from it. Bounds is a value type used by localBounds, not a component.
        // Animator is described with a controllerPath text, and the loader installed at the end of
        // this function turns such a path into a controller.
        RegisterAll<Animator, AudioSource, AudioListener, Camera, Light, ParticleSystem, MeshRenderer, MeshFilter,
                    SkinnedMeshRenderer, ParticleSystemRenderer, Dissolve, PostProcessingBehaviour, Projector>();
        // NetworkIdentity lives in the mp namespace, but its record is named without that prefix,
        // so the namespace does not show up in the record's name. ObjectPool.Pool is only the
        // element type of the pools list and is therefore described above without being registered
        // as a component.
        RegisterAll<ObjectPool, mp::NetworkIdentity>();
        // The value carries no information. The lambda has to return something to initialize the
        // static, and the cast to void below keeps the otherwise unread variable from causing a
        // warning.
        return true;
    }();
    (void)once;
    // Animators name their controller by asset path.
    Animator::SetControllerLoader([](const std::string& path) { return Resources::LoadController(path); });
    // Recycling lists copy their cell template through the template cloner.
    ui::RecyclingList::SetCloneFunction(
        [](GameObject& source, GameObject& parent) { return Instantiate(source, &parent); });
}

} // namespace eng
