/*
 * Gathers the text, icon and keyed-text parts of a message object once, at construction, and later
 * reads the text key from the keyed-text component through its field description, without knowing
 * that component's class.
 */
#include "rooms/MessageUI.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/RecordDesc.h"

namespace Game {

namespace {

// The keyed-text component lives with the client object, above this folder: it is found by its registered name
// and its key read through its field description.
constexpr std::string_view kLocalizedTextType = "UITextLocalization";
constexpr std::string_view kKeyField = "Key";

eng::Component* FindLocalizedText(eng::GameObject& root) {
    eng::Component* found = nullptr;
    const eng::ComponentRegistry& registry = eng::ComponentRegistry::Instance();
    root.Walk(
        [&](eng::GameObject& object) {
            // The first match wins: objects still visited after it are turned away here.
            if (found) return false;
            for (eng::Component* component : object.AllComponents())
                if (registry.NameOf(*component) == kLocalizedTextType) {
                    found = component;
                    return false;
                }
            return true;
        },
        true);
    return found;
}

} // namespace

MessageUI::MessageUI(eng::GameObject* inObject) : UIObject(inObject) {
    if (!inObject) return;
    Message.Reset(inObject->GetComponentInChildren<eng::ui::Text>(true));
    eng::GameObject* iconObject = inObject->FindChild("Icon");
    eng::ui::Image* icon = iconObject ? iconObject->GetComponent<eng::ui::Image>() : nullptr;
    // Without an "Icon" child, or with one that has no Image, the object's own Image serves.
    Icon.Reset(icon ? icon : inObject->GetComponent<eng::ui::Image>());
    LocalizationText.Reset(FindLocalizedText(*inObject));
}

std::string MessageUI::LocalizationKey() const {
    eng::Component* component = LocalizationText.Get();
    if (!component) return {};
    const eng::ComponentType* type = eng::ComponentRegistry::Instance().TypeOf(*component);
    const eng::reflect::FieldDesc* key = type && type->record ? type->record->Find(kKeyField) : nullptr;
    // Ref reads the field as the type asked for, so anything but a string field is turned away
    // first; like a missing component, it gives an empty key.
    if (!key || !key->type || key->type->kind != eng::reflect::Kind::String) return {};
    return key->Ref<std::string>(type->RecordAddress(*component));
}

} // namespace Game
