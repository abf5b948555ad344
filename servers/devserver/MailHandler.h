#pragma once

namespace devserver {

class DevRouteTable;

// The mailbox of each account, stored with the account: a fixed set of mails at first use (a read notice, a
// compensation with money and a role card, an event reward of the kind that leaves the mailbox once received)
// and the GM's test mails. Its routes list, receive (one or all), delete and send the test mail.
class MailHandler {
public:
    // The mail kind whose mails leave the mailbox once received (the mail table's AutoDelete row).
    static constexpr const char* AutoDeleteKind = "3";

    static void Register(DevRouteTable& table);
};

} // namespace devserver
