#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"
#include "runes/data/GemAttrInfo.h"

namespace Game {

// One row of a gem hole list: the hole's sprite by kind, the gem's icon and attributes (or the hole's name when
// free), the lock overlay and, in Edit mode, the add button on a free open hole and the remove button on a filled
// one. The screen sets onRemove (called with the row by the remove button in Edit mode) and onSelect, which a tap
// does not call. Main thread only.
class GemAttrItem final : public Panel<GemAttrItem> {
public:
    using eGemAttrItemMode = Game::eGemAttrItemMode;

#define GC_GEM_ATTR_ITEM_FIELDS(F)                                                                                     \
    F(eng::Ref<eng::ui::Image>, HoleIcon, GemIcon)                                                                     \
    F(eng::Ref<eng::ui::Text>, GemInfo)                                                                                \
    F(eng::Ref<eng::GameObject>, Select, LockObject)                                                                   \
    F(eng::Ref<eng::ui::Text>, LockInfo)                                                                               \
    F(eng::Ref<eng::ui::Button>, AddGemButton, RemoveButton)
    ENG_DECLARE_FIELDS(GC_GEM_ATTR_ITEM_FIELDS)

    std::function<void(GemAttrItem&)> onSelect;
    std::function<void(GemAttrItem&)> onRemove;
    std::shared_ptr<Game::GemAttrInfo> GemAttrInfo;
    eGemAttrItemMode _eGemAttrItemMode = eGemAttrItemMode::Normal;

    void OnAwake() override;

    void SetData(const std::shared_ptr<Game::GemAttrInfo>& info);
    void SetMode(eGemAttrItemMode mode);
    // Shows the lock overlay with the text.
    void SetLock(const std::string& text);
    void OnRemove();
    // A tap on the row does nothing.
    void OnSelect() {}
};
ENG_RECORD_DECLARE(GemAttrItem)
ENG_REGISTER_COMPONENT(GemAttrItem)

} // namespace Game
