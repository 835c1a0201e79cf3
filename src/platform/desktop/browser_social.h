// The desktop's social networks: their share pages in the browser, a stand-in for the log-in, and no share sheet.
#pragma once

#include "platform/device/social.h"

namespace tollundra {

class BrowserTwitter final : public Twitter {
public:
    void compose(Owner owner, const SocialPost& post, std::function<void()> onClosed) override;
};

class BrowserFacebook final : public Facebook {
public:
    void compose(const SocialPost& post) override;
    void logIn(Owner owner, const QString& appId,
               std::function<void(const std::optional<FacebookAccount>&)> onAccount) override;
    void logOut() override {}
    void publishTo(Owner owner, const QString& friendId, const QJsonObject& attachment,
                   std::function<void(bool)> onClosed) override;
};

class NoShareSheet final : public ShareSheet {
public:
    bool isAvailable() const override { return false; }
    void show(const SocialPost&, const QRectF&) override {}
};

}  // namespace tollundra
