/*
 * Asks the server which Facebook friends use the app, joins its answer with the friends' own
 * records and sorts the result for display. Names are compared through a folded key, so that
 * accents and case do not scatter them.
 */
#include "users/facebook/friend_list.h"

#include <array>

#include "core/network/replies.h"

namespace tollundra::users {
namespace {

constexpr std::array<std::pair<QStringView, QStringView>, 12> kBaseLetters{{
    {u"ÁáÀàÂâÄäÅåÃã", u"a"},
    {u"æÆ", u"ae"},
    {u"Çç", u"c"},
    {u"Ðð", u"d"},
    {u"ÉéÈèÊêËë", u"e"},
    {u"ÍíÌìÎîÏï", u"i"},
    {u"Ññ", u"n"},
    {u"ÓóÒòÔôÖöÕõØø", u"o"},
    {u"ß", u"ss"},
    {u"ÚúÙùÛûÜü", u"u"},
    {u"×", u"x"},
    {u"ÝýŸÿ", u"y"},
}};

// ASCII is just lowered. Other letters are looked up in the table, whose rows hold both cases; one
// that is not there stays unchanged, case included.
QString foldLetter(QChar letter) {
    if (letter.unicode() < 128) return letter.toLower();
    for (const auto& [accented, base] : kBaseLetters) {
        if (accented.contains(letter)) return base.toString();
    }
    return letter;
}

}  // namespace

// The key can be longer than the name: "Straße" becomes "strasse".
QString foldName(const QString& name) {
    QString folded;
    for (const QChar letter : name) folded += foldLetter(letter);
    return folded;
}

void sortFriends(std::vector<ListedFriend>& friends) {
    // Equal nicknames, such as the empty ones of friends without the app, leave the order to the
    // folded name. If that is equal too, the stable sort keeps the incoming order.
    std::ranges::stable_sort(friends, [](const ListedFriend& a, const ListedFriend& b) {
        if (a.usesApp() != b.usesApp()) return a.usesApp();
        if (a.user.nickname != b.user.nickname) return a.user.nickname.toUtf8() > b.user.nickname.toUtf8();
        return foldName(a.name).toUtf8() < foldName(b.name).toUtf8();
    });
}

void api::find_facebook_friends(Owner owner, const FacebookAccount& account, OnReply<std::vector<ListedFriend>> done) {
    QJsonArray ids;
    for (const FacebookFriend& each : account.friends) ids.append(each.id);
    // Copies the friends, since `account` is only a reference and the reply comes later.
    const auto parse = [friends = account.friends](const QJsonObject& users) {
        std::vector<ListedFriend> listed;
        listed.reserve(friends.size());
        for (const FacebookFriend& each : friends) {
            // The reply is keyed by Facebook id. A friend for whom no summary can be read gets an
            // empty one, which usesApp() reports as false.
            listed.push_back({each, parseUserSummary(users[each.id].toObject()).value_or(UserSummary())});
        }
        sortFriends(listed);
        return listed;
    };
    creator::ask(std::move(owner), {"find_facebook_friends", {{"fbid", account.id}, {"friends", ids}}},
                 reply::object(parse), std::move(done));
}

}  // namespace tollundra::users
