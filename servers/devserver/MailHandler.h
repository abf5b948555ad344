#pragma once

namespace devserver {

class DevRouteTable;

// The mailbox ("MailHandler.QueryAllMail"): two demo mails, one whose items were taken and one still waiting.
class MailHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
