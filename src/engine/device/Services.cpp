/*
 * Keeps one shared pointer per service and fills it on demand: an accessor that finds its slot
 * empty makes the desktop object, stores it and returns a reference. A setter only swaps the
 * pointer, so a replacement shows at the next accessor call, while a reference fetched earlier
 * still means the old object, which may be gone by then. Nothing here locks the slots, so they
 * must stay on one thread. Web views are the exception: only their factory is kept, not the views.
 */
#include "engine/device/Services.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/device/DesktopApplication.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/DesktopJavaBridge.h"
#include "engine/device/DesktopVideo.h"
#include "engine/device/DesktopWebView.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/HeadlessScreen.h"
#include "engine/device/sdk/DesktopAnalytics.h"
#include "engine/device/sdk/DesktopContentReader.h"
#include "engine/device/sdk/DesktopCredentialStore.h"
#include "engine/device/sdk/DesktopGameServices.h"
#include "engine/device/sdk/DesktopNotifications.h"
#include "engine/device/sdk/DesktopPermissions.h"
#include "engine/device/sdk/DesktopRewardedAdverts.h"
#include "engine/device/sdk/DesktopSocialNetwork.h"

namespace eng::device {
namespace {

// The slot is taken by reference so that the object made here is kept and later calls return the
// same one. The arguments matter only while the slot is empty: the first analytics() builds
// DesktopAnalytics("analytics"), and the next call ignores the name.
template <class Interface, class Desktop, class... Args>
Interface& OrDesktop(std::shared_ptr<Interface>& slot, Args&&... args) {
    if (!slot) slot = std::make_shared<Desktop>(std::forward<Args>(args)...);
    return *slot;
}

} // namespace

// A function-local static is built at the first call, and the language makes that safe even when
// two threads arrive together, which matters because any thread may come here for mainThread().
Services& Services::Get() {
    static Services services;
    return services;
}

// Called for its effect on the engine; the system it returns is not needed here.
void Services::Attach(Engine& engine) {
    engine.System<DeviceSystem>();
}

Device& Services::device() {
    return OrDesktop<Device, DesktopDevice>(slots_.device);
}
Application& Services::application() {
    return OrDesktop<Application, DesktopApplication>(slots_.application);
}
Screen& Services::screen() {
    return OrDesktop<Screen, HeadlessScreen>(slots_.screen);
}
Video& Services::video() {
    return OrDesktop<Video, DesktopVideo>(slots_.video);
}
JavaBridge& Services::java() {
    return OrDesktop<JavaBridge, DesktopJavaBridge>(slots_.java);
}
SocialNetwork& Services::socialNetwork() {
    return OrDesktop<SocialNetwork, DesktopSocialNetwork>(slots_.socialNetwork);
}
GameServices& Services::gameServices() {
    return OrDesktop<GameServices, DesktopGameServices>(slots_.gameServices);
}
RewardedAdverts& Services::adverts() {
    return OrDesktop<RewardedAdverts, DesktopRewardedAdverts>(slots_.adverts);
}
Analytics& Services::analytics() {
    return OrDesktop<Analytics, DesktopAnalytics>(slots_.analytics, "analytics");
}
// Same interface and desktop class as analytics(), but a slot of its own, so one can be replaced
// without the other; the name tells their log lines apart.
Analytics& Services::attribution() {
    return OrDesktop<Analytics, DesktopAnalytics>(slots_.attribution, "attribution");
}
Notifications& Services::notifications() {
    return OrDesktop<Notifications, DesktopNotifications>(slots_.notifications);
}
Permissions& Services::permissions() {
    return OrDesktop<Permissions, DesktopPermissions>(slots_.permissions);
}
CredentialStore& Services::credentials() {
    return OrDesktop<CredentialStore, DesktopCredentialStore>(slots_.credentials);
}
ContentReader& Services::contentReader() {
    return OrDesktop<ContentReader, DesktopContentReader>(slots_.contentReader);
}

std::shared_ptr<WebView> Services::CreateWebView() {
    // Calling an empty std::function throws, so the factory is tested first. One that answers null
    // falls through to the desktop view, so callers always get a view.
    if (slots_.webViewFactory) {
        if (auto view = slots_.webViewFactory()) return view;
    }
    return std::make_shared<DesktopWebView>();
}

// Like the other setters, this drops the slot's share of the old service, which is destroyed here
// if nobody else holds it. After nullptr the slot stays empty until the accessor is next called.
void Services::SetDevice(std::shared_ptr<Device> service) {
    slots_.device = std::move(service);
}
void Services::SetApplication(std::shared_ptr<Application> service) {
    slots_.application = std::move(service);
}
void Services::SetScreen(std::shared_ptr<Screen> service) {
    slots_.screen = std::move(service);
}
void Services::SetVideo(std::shared_ptr<Video> service) {
    slots_.video = std::move(service);
}
void Services::SetJava(std::shared_ptr<JavaBridge> service) {
    slots_.java = std::move(service);
}
void Services::SetSocialNetwork(std::shared_ptr<SocialNetwork> service) {
    slots_.socialNetwork = std::move(service);
}
void Services::SetGameServices(std::shared_ptr<GameServices> service) {
    slots_.gameServices = std::move(service);
}
void Services::SetAdverts(std::shared_ptr<RewardedAdverts> service) {
    slots_.adverts = std::move(service);
}
void Services::SetAnalytics(std::shared_ptr<Analytics> service) {
    slots_.analytics = std::move(service);
}
void Services::SetAttribution(std::shared_ptr<Analytics> service) {
    slots_.attribution = std::move(service);
}
void Services::SetNotifications(std::shared_ptr<Notifications> service) {
    slots_.notifications = std::move(service);
}
void Services::SetPermissions(std::shared_ptr<Permissions> service) {
    slots_.permissions = std::move(service);
}
void Services::SetCredentials(std::shared_ptr<CredentialStore> service) {
    slots_.credentials = std::move(service);
}
void Services::SetContentReader(std::shared_ptr<ContentReader> service) {
    slots_.contentReader = std::move(service);
}
void Services::SetWebViewFactory(WebViewFactory factory) {
    slots_.webViewFactory = std::move(factory);
}

// The queue goes first, so that waiting work which may refer to a service is dropped while the
// services still exist. Desktop objects made later are new and carry over no state. The engine
// stays attached.
void Services::Reset() {
    queue_.Clear();
    slots_ = Slots{};
}

} // namespace eng::device
