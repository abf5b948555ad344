#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemListUIControl;
class MailData;

// The detail panel of a mail, placed inside the mail panel: title, body, items, and the receive and delete
// buttons. A receive marks the mail received only when the server granted it; a failed one leaves the button
// usable, so that the player can try again.
class MailInfoPanel final : public Panel<MailInfoPanel> {
public:
    static constexpr const char* Name = "UI/Mail/MailInfo";
    // The receive button's text once the mail is received here.
    static constexpr const char* ReceivedText = "已領取";

#define GC_MAIL_INFO_PANEL_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::ui::Text>, Title, Info, ButtonText)                                                                \
    F(eng::Ref<eng::ui::Button>, Get, Del)                                                                             \
    F(eng::Ref<Game::ItemListUIControl>, ItemListUIControl)
    ENG_DECLARE_FIELDS(GC_MAIL_INFO_PANEL_FIELDS)

    // Shows the panel with the mail.
    void SetData(std::shared_ptr<MailData> mail);
    // Receives the mail's items: on success the mail is marked received, the reward popup shows what came and,
    // once it closes, the new roles are presented; an AutoDelete mail's panel then hides.
    void GetMail();
    // Deletes the mail on the server; on success the mail panel redraws and this panel hides.
    void OnDel();
    // The mail's reward arrived: its button turns to received while it still shows, an auto-deleting mail closes.
    void ShowMailReceived(const std::shared_ptr<MailData>& mail, bool autoDelete);
    // Destroys every child of the object, the last first.
    static void RemoveAllChild(eng::GameObject* object);
    void Init() {}
    const std::shared_ptr<MailData>& Mail() const {
        return _MailData;
    }

protected:
    void OnAwake() override;

private:
    std::shared_ptr<MailData> _MailData;
};
ENG_RECORD_DECLARE(MailInfoPanel)
ENG_REGISTER_COMPONENT(MailInfoPanel)

} // namespace Game
