/*
 * Normalises or checks the form of a name, looks up who holds it, and lets check() choose the
 * app's error word. A malformed name ends in a thrown Refusal, any other in a CheckedName.
 */
#include "server/model/names.h"

#include <QRegularExpression>

#include "server/failures.h"
#include "server/model/word_filter.h"

namespace tollundra::server {
namespace {

// Counted in UTF-8, so 15 letters of two bytes each fill it.
constexpr qsizetype kMostNicknameBytes = 30;

CheckedName check(const Context& context, const QString& name, const std::optional<User>& holder, const Viewer& owner) {
    // The first fault wins: a name both profane and taken is reported as "profane".
    if (name.isEmpty()) return {name, "empty"};
    if (isProfane(context, name)) return {name, "profane"};
    return {name, holder && holder->id != idOf(owner) ? "taken" : ""};
}

}  // namespace

CheckedName checkNickname(const Context& context, const QString& nickname, const Viewer& owner) {
    const QString name = nickname.simplified();
    if (name.toUtf8().size() > kMostNicknameBytes) throw Refusal(Status::BadRequest, "nickname too long");
    return check(context, name, findUserByNickname(context, name), owner);
}

CheckedName checkUsertag(const Context& context, const QString& usertag, const Viewer& owner) {
    // Zero characters match too, so that an empty usertag is reported as "empty" and not refused.
    static const QRegularExpression kForm(QRegularExpression::anchoredPattern("[A-Za-z0-9_]{0,15}"));
    if (!kForm.match(usertag).hasMatch()) throw Refusal(Status::BadRequest, "malformed usertag");
    return check(context, usertag, findUserByUsertag(context, usertag), owner);
}

std::optional<User> findUserByNickname(const Context& context, const QString& nickname) {
    // Finds a user only if `nickname_key` was stored in this same simplified, case-folded form.
    return findUserWhere(context, {"nickname_key = ?", nickname.simplified().toCaseFolded()});
}

}  // namespace tollundra::server
