// Everything the app asks of its device beyond the screen. There is one set for the desktop and a recording one for
// tests. Code reaches each service through the function in its own header, such as gameNetwork().
#pragma once

namespace tollundra {

class Advertising;
class BuildSettings;
class Facebook;
class GameNetwork;
class HttpClient;
class IdleTimer;
class MailComposer;
class Opener;
class Pasteboard;
class PhotoLibrary;
class Push;
class ShareSheet;
class Twitter;
struct DeviceFacts;
struct SystemEvents;

// Made before the platform that will own it, so no constructor may use the platform.
class Services {
public:
    virtual ~Services() = default;

    virtual const DeviceFacts& facts() = 0;
    virtual const BuildSettings& settings() = 0;
    virtual HttpClient& http() = 0;
    virtual SystemEvents& events() = 0;
    virtual GameNetwork& gameNetwork() = 0;
    virtual Push& push() = 0;
    virtual PhotoLibrary& photoLibrary() = 0;
    virtual Pasteboard& pasteboard() = 0;
    virtual MailComposer& mailComposer() = 0;
    virtual Twitter& twitter() = 0;
    virtual Facebook& facebook() = 0;
    virtual ShareSheet& shareSheet() = 0;
    virtual Opener& opener() = 0;
    virtual Advertising& advertising() = 0;
    virtual IdleTimer& idleTimer() = 0;
};

Services& services();

}  // namespace tollundra
