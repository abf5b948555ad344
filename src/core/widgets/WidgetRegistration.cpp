/*
 * Makes the widget types known to the engine in one call. Components go to the ComponentRegistry
 * by type alone, through RegisterAll. Animation-state behaviours derive from StateBehaviour
 * instead and go to its own registry under a string name, through RegisterBehaviour. A new widget
 * registered here needs both its header above and an entry in RegisterWidgetComponents.
 */
#include "core/widgets/WidgetRegistration.h"

#include "core/ui/LanguageSelectItem.h"
#include "core/ui/LanguageSelectPanel.h"
#include "core/ui/VideoPanel.h"
#include "core/ui/WebViewControl.h"
#include "core/widgets/AttrItem.h"
#include "core/widgets/CircleButtonListControl.h"
#include "core/widgets/CircleObject.h"
#include "core/widgets/CustomColor.h"
#include "core/widgets/DelayEnable.h"
#include "core/widgets/Destroy.h"
#include "core/widgets/DestroySelf.h"
#include "core/widgets/DisableCollider.h"
#include "core/widgets/Gradient.h"
#include "core/widgets/GraphicIgnoreRaycast.h"
#include "core/widgets/IPhoneXUI.h"
#include "core/widgets/IconFlashControl.h"
#include "core/widgets/IconHoleControl.h"
#include "core/widgets/IconStarControl.h"
#include "core/widgets/ImageLerpControl.h"
#include "core/widgets/ImgAutoRotationControl.h"
#include "core/widgets/ItemGridListUIControl.h"
#include "core/widgets/LeftBar.h"
#include "core/widgets/NewButtonControl.h"
#include "core/widgets/RawImageUVOffsetControl.h"
#include "core/widgets/RectTransToTrans.h"
#include "core/widgets/RewardUIItem.h"
#include "core/widgets/SelectObj.h"
#include "core/widgets/SimpleHeadPic.h"
#include "core/widgets/TextDrawCallControl.h"
#include "core/widgets/TextDrawCallPositionControl.h"
#include "core/widgets/TextPairDrawCallControl.h"
#include "core/widgets/TextToggle.h"
#include "core/widgets/UIClose.h"
#include "core/widgets/UIEffect.h"
#include "core/widgets/UIFollow3DControl.h"
#include "core/widgets/UILockControl.h"
#include "core/widgets/UIModelHelper.h"
#include "core/widgets/UISelectable.h"
#include "core/widgets/UISelectableButton.h"
#include "core/widgets/UITextSizeFitter.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/assets/ComponentRegistry.h"

namespace Game {

namespace {

// Expands to one Register call per listed type, in the order given, all on the same registry
// instance.
template <class... Ts> void RegisterAll() {
    auto& registry = eng::ComponentRegistry::Instance();
    (registry.Register<Ts>(), ...);
}

// A name that is already registered is left alone, so the first registration stays and a repeated
// call changes nothing for behaviours.
template <class T> void RegisterBehaviour(const char* name) {
    if (!eng::StateBehaviour::IsRegistered(name)) eng::StateBehaviour::Register<T>(name);
}

} // namespace

// The types are split over several RegisterAll calls only as grouping: each call adds to the same
// registry, so moving a type between groups changes just the order of registration.
void RegisterWidgetComponents() {
    RegisterAll<LanguageSelectItem, LanguageSelectPanel, VideoPanel, WebViewControl>();
    RegisterAll<SelectObj, LeftBar, CircleButtonListControl, CircleObject, UISelectable, UISelectableButton, TextToggle,
                NewButtonControl, UILockControl, GraphicIgnoreRaycast>();
    RegisterAll<IconStarControl, IconHoleControl, AttrItem, SimpleHeadPic, RewardUIItem, ItemGridListUIControl,
                CustomColor>();
    RegisterAll<TextDrawCallControl, TextPairDrawCallControl, TextDrawCallPositionControl, UITextSizeFitter, IPhoneXUI,
                RectTransToTrans, UIFollow3DControl, RawImageUVOffsetControl, ImgAutoRotationControl,
                ImageLerpControl>();
    RegisterAll<DelayEnable, Destroy, UIEffect, UIModelHelper, Gradient>();
    // The string is the key the behaviour is registered under. Nothing ties it to the class at
    // compile time, so renaming a class leaves its key as it was, and a mistyped key still
    // compiles.
    RegisterBehaviour<DestroySelf>("DestroySelf");
    RegisterBehaviour<UIClose>("UIClose");
    RegisterBehaviour<DisableCollider>("DisableCollider");
    RegisterBehaviour<IconFlashControl>("IconFlashControl");
}

} // namespace Game
