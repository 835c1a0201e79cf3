// The users whom somebody blocks or ignores, with the changes that the server has not been told yet.
#pragma once

#include <QJsonObject>
#include <vector>

namespace tollundra::users {

enum class Restriction { Block, Ignore };

struct RestrictedUser {
    QString id;  // The user's number, by which users are matched.
    QString udid;
    QString nickname;
    QString avatar;
    QString scope = "comments";  // What is ignored: "all", "comments" or "uploads".
    QJsonObject record;          // As it came. It goes back to the server.
};

class RestrictionList {
public:
    enum class Status { Kept, Rescoped, Added, Removed };

    struct Entry {
        RestrictedUser user;
        Status status;
    };

    // One for each user, in the order in which they arose.
    const std::vector<Entry>& entries() const { return entries_; }
    // Null for one who is not on the list, or no longer.
    const RestrictedUser* find(const QString& id) const;

    // Takes in a user whom the server has listed. False when that user had been added here already.
    bool addStored(const RestrictedUser& user);
    void add(const RestrictedUser& user);
    void remove(const QString& id);
    void cycleScope(const QString& id);

private:
    std::vector<Entry>::iterator entryOf(const QString& id);

    std::vector<Entry> entries_;
};

}  // namespace tollundra::users
