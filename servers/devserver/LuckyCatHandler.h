#pragma once

namespace devserver {

class DevRouteTable;

// The lucky-cat draws ("LuckyCatHandler" and "NewAccountLuckyCatHandler"): each a table running for years with
// three steps of 100, 200 and 300 premium currency. The player has drawn the first normal step and no step of the
// new-account draw.
class LuckyCatHandler {
public:
    static constexpr const char* EndTime = "2099/1/1 0:0:0";

    static void Register(DevRouteTable& table);
};

} // namespace devserver
