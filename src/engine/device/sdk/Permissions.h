#pragma once

#include <functional>
#include <string>

namespace eng::device {

// Run-time permissions by the platform's name ("android.permission.ACCESS_FINE_LOCATION"). Called on the main
// thread; the request's answer comes on the main thread.
class Permissions {
public:
    virtual ~Permissions() = default;

    virtual bool Has(const std::string& permission) = 0;
    // Granted for good, not only while the application runs ("only this time" answers are not).
    virtual bool HasForever(const std::string& permission) = 0;
    virtual void Request(const std::string& permission, std::function<void(bool granted)> done) = 0;
    // Opens the application's page of the system settings; false when there is none.
    virtual bool OpenAppSettings() = 0;
};

} // namespace eng::device
