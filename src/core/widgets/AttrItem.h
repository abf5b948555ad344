#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

// One attribute row: a name, one or two values, an added value, a comparison, a lock and a head picture.
// Every part is optional; an operation skips the parts its template leaves out.
class AttrItem final : public eng::Component {
public:
    eng::Ref<eng::GameObject> MainObject;
    eng::Ref<eng::ui::Text> AttrName;
    eng::Ref<eng::ui::Text> AttrValue_1;
    eng::Ref<eng::ui::Text> AttrValue_2;
    eng::Ref<eng::ui::Text> NewAddValue;
    eng::Ref<eng::ui::Image> Arrow;
    eng::Ref<eng::ui::Image> HeadPic;
    eng::Ref<eng::ui::Image> HeadFrame;
    eng::Ref<eng::GameObject> LockObject;
    eng::Ref<eng::ui::Text> LockInfo;
    eng::Ref<eng::GameObject> Compareobject;
    eng::Ref<eng::ui::Text> CompareValue;

    std::string_view TypeName() const override { return "AttrItem"; }
    bool WantsUpdate() const override { return false; }

    // Name and one value; hides the second value, the arrow and the comparison.
    void SetData(const std::string& inName, const std::string& inValue);
    // SetData, then shows the comparison with inValue2 and the arrow.
    void SetData_Compare(const std::string& inName, const std::string& inValue, const std::string& inValue2);
    // Name and two values with the arrow between them.
    void SetData(const std::string& inName, const std::string& inValue1, const std::string& inValue2);
    // 0 or less hides the added value; else "+" and the value, a value below 1 cut toward zero to two decimals.
    void SetAddValue(float inValue);
    // The added-value text for a positive value ("+0.15", "+1.5").
    static std::string FormatAddValue(float inValue);
    // Shows LockObject for a locked row, MainObject for an open one (only when LockObject is present).
    void SetLock(bool isLock);
    void SetLockInfo(const std::string& inInfo);
    // The head picture of a head-picture id (the table's first row for an unknown id).
    void SetHeadPic(const std::string& inID);
    // The frame of a head-frame id ("1" for the empty id); an id the table lacks leaves the frame as it is.
    void SetHeadFrame(const std::string& headFrame);

private:
    void WriteName(const std::string& inName);
    void ResetFonts();
};
ENG_RECORD_DECLARE(AttrItem)
ENG_REGISTER_COMPONENT(AttrItem)

} // namespace Game
