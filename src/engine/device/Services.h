#pragma once

#include <memory>

#include "engine/device/MainThreadQueue.h"
#include "engine/device/WebView.h"

namespace eng {
class Engine;
}

namespace eng::device {

class Analytics;
class Application;
class ContentReader;
class CredentialStore;
class Device;
class GameServices;
class JavaBridge;
class Notifications;
class Permissions;
class RewardedAdverts;
class Screen;
class SocialNetwork;
class Video;

// The one place that holds the current device and SDK services. Each starts as its desktop implementation,
// made when first asked for; start-up (or a test, through ServicesOverride) may put another in its place.
// The services and their accessors belong to the main thread; only mainThread() may be used from any thread.
class Services {
public:
    static Services& Get();

    // Completions of asynchronous services wait here for the main thread.
    MainThreadQueue& mainThread() { return queue_; }
    // Makes the engine drain the main-thread queue and advance the video once per frame (DeviceSystem).
    // Start-up calls it once; ServicesOverride does it for the engine current when it is made.
    static void Attach(Engine& engine);

    Device& device();
    Application& application();
    Screen& screen();
    Video& video();
    JavaBridge& java();
    SocialNetwork& socialNetwork();
    GameServices& gameServices();
    RewardedAdverts& adverts();
    Analytics& analytics();
    Analytics& attribution();
    Notifications& notifications();
    Permissions& permissions();
    CredentialStore& credentials();
    ContentReader& contentReader();
    // A new web view from the current factory (desktop: DesktopWebView).
    std::shared_ptr<WebView> CreateWebView();

    // Passing nullptr puts the desktop implementation back.
    void SetDevice(std::shared_ptr<Device> service);
    void SetApplication(std::shared_ptr<Application> service);
    void SetScreen(std::shared_ptr<Screen> service);
    void SetVideo(std::shared_ptr<Video> service);
    void SetJava(std::shared_ptr<JavaBridge> service);
    void SetSocialNetwork(std::shared_ptr<SocialNetwork> service);
    void SetGameServices(std::shared_ptr<GameServices> service);
    void SetAdverts(std::shared_ptr<RewardedAdverts> service);
    void SetAnalytics(std::shared_ptr<Analytics> service);
    void SetAttribution(std::shared_ptr<Analytics> service);
    void SetNotifications(std::shared_ptr<Notifications> service);
    void SetPermissions(std::shared_ptr<Permissions> service);
    void SetCredentials(std::shared_ptr<CredentialStore> service);
    void SetContentReader(std::shared_ptr<ContentReader> service);
    void SetWebViewFactory(WebViewFactory factory);

    // Every service back to its desktop implementation; waiting main-thread work is dropped.
    void Reset();

private:
    friend class ServicesOverride;

    struct Slots {
        std::shared_ptr<Device> device;
        std::shared_ptr<Application> application;
        std::shared_ptr<Screen> screen;
        std::shared_ptr<Video> video;
        std::shared_ptr<JavaBridge> java;
        std::shared_ptr<SocialNetwork> socialNetwork;
        std::shared_ptr<GameServices> gameServices;
        std::shared_ptr<RewardedAdverts> adverts;
        std::shared_ptr<Analytics> analytics;
        std::shared_ptr<Analytics> attribution;
        std::shared_ptr<Notifications> notifications;
        std::shared_ptr<Permissions> permissions;
        std::shared_ptr<CredentialStore> credentials;
        std::shared_ptr<ContentReader> contentReader;
        WebViewFactory webViewFactory;
    };

    Services() = default;

    Slots slots_;
    MainThreadQueue queue_;
};

} // namespace eng::device
