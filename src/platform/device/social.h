// Twitter, Facebook and the system's share sheet. Every callback runs exactly once, on a later frame.
#pragma once

#include <QJsonObject>
#include <QRectF>

#include "platform/files.h"
#include "platform/lifetime.h"

namespace tollundra {

struct SocialPost {
    QString message;
    QString link;
    std::vector<File> images;
};

class Twitter {
public:
    virtual ~Twitter() = default;

    // `onClosed` runs whether the tweet was sent, was cancelled or could not be begun.
    virtual void compose(Owner owner, const SocialPost& post, std::function<void()> onClosed) = 0;
};

struct FacebookFriend {
    QString id;
    QString name;
};

struct FacebookAccount {
    QString id;
    std::vector<FacebookFriend> friends;
};

class Facebook {
public:
    virtual ~Facebook() = default;

    virtual void compose(const SocialPost& post) = 0;

    // Logs in with the right to publish, and reads the user's id and friends: empty when any of that fails.
    virtual void logIn(Owner owner, const QString& appId,
                       std::function<void(const std::optional<FacebookAccount>&)> onAccount) = 0;
    virtual void logOut() = 0;

    // The dialog that posts to a friend's wall. The attachment has a name, description, caption, href and media.
    virtual void publishTo(Owner owner, const QString& friendId, const QJsonObject& attachment,
                           std::function<void(bool completed)> onClosed) = 0;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual bool isAvailable() const = 0;
    // `anchor` is where on the screen the sheet points to.
    virtual void show(const SocialPost& post, const QRectF& anchor) = 0;
};

Twitter& twitter();
Facebook& facebook();
ShareSheet& shareSheet();

}  // namespace tollundra
