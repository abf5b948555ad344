#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class NetSerialNumberData;
class SerialNumberEventInfo;
class SerialNumberEventObject;

// The gift-code panel on the top canvas, outside the lobby's history: it opens straight on the code entry (its
// event-list section stays hidden), sends a typed code, shows the outcome and remembers the codes the server
// refused for as long as the panel object lives, answering them again without a request.
class SerialNumberUIControl final : public Panel<SerialNumberUIControl> {
public:
    static constexpr const char* Name = "UI/SerialNumber/SerialNumberUIControl";
    // The text key of a refusal is this followed by the server's error name.
    static constexpr const char* ErrorTextPrefix = "UI_SerialNumber_";

#define GC_SERIAL_NUMBER_UI_CONTROL_FIELDS(F)                                                                          \
    F(eng::Ref<eng::GameObject>, List, ListParent)                                                                     \
    F(eng::Ref<Game::SerialNumberEventInfo>, Info)                                                                     \
    F(eng::Ref<Game::SerialNumberEventObject>, EventObjectTemplate, KessoObj)
    ENG_DECLARE_FIELDS(GC_SERIAL_NUMBER_UI_CONTROL_FIELDS)

    std::shared_ptr<Game::NetSerialNumberData> SerialNumberData;
    std::vector<eng::Ref<Game::SerialNumberEventObject>> ObjectList;
    std::vector<eng::Ref<Game::SerialNumberEventObject>> CacheMap;
    // Code → the error name the server refused it with, while this panel lives.
    std::map<std::string, std::string> CacheErrorMap;

    // Opens the panel on the top canvas and shows the code entry.
    static void ShowPanel();
    static bool IsShow();
    static void HidePanel();
    // Hides the list section and its rows, shows the code entry and connects its buttons.
    void Show();
    // The code entry's exchange: nothing for an empty code; a refused code's message again without a request;
    // otherwise the request, then the success box or the refusal's message (remembered).
    void OnExchange(const std::string& inEventID, const std::string& inSerialNumber);

    void OnDestroy() override;

private:
    void OnExchanged(std::string inSerialNumber, bool inSuccess, const std::string& inError);
    void ShowError(const std::string& inError);
};
ENG_RECORD_DECLARE(SerialNumberUIControl)
ENG_REGISTER_COMPONENT(SerialNumberUIControl)

} // namespace Game
