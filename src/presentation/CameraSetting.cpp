#include "presentation/CameraSetting.h"

#include <nlohmann/json.hpp>

#include "engine/assets/FieldJson.h"
#include "engine/math/Mathf.h"

namespace Game {

std::shared_ptr<CameraSetting> CameraSetting::GetBetweenCameraSetting(const CameraSetting* inFar,
                                                                      const CameraSetting* inNear, float value) {
    if (!inFar || !inNear) return nullptr;
    auto setting = std::make_shared<CameraSetting>();
    setting->Length = eng::Mathf::Lerp(inNear->Length, inFar->Length, value);
    setting->Height = eng::Mathf::Lerp(inNear->Height, inFar->Height, value);
    setting->TargetOffset = eng::Mathf::Lerp(inNear->TargetOffset, inFar->TargetOffset, value);
    return setting;
}

std::shared_ptr<CameraSetting> CameraSetting::FromJson(const eng::reflect::AnyValue& value) {
    if (!value.value || !value.value->is_object()) return nullptr;
    auto setting = std::make_shared<CameraSetting>();
    eng::FieldJson::Context context;
    context.asset = "camera setting";
    eng::FieldJson::ReadRecord(eng::reflect::RecordOf<CameraSetting>(), setting.get(), *value.value, context);
    return setting;
}

} // namespace Game
