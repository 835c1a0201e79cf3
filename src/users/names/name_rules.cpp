/*
 * Holds the rules for usernames and usertags together with the alerts that explain a breach. The
 * two validate functions test one rule after another, report the first that fails and return
 * false, so a caller can simply stop. The report functions also stand alone, for refusals that
 * come from the server.
 */
#include "users/names/name_rules.h"

#include "core/alerts/alerts.h"
#include "core/text/cuts.h"
#include "core/text/formatting.h"

namespace tollundra::users {

QString nounOf(NameKind kind) { return kind == NameKind::Username ? "username" : "usertag"; }

// The bound of 128 is needed because isLetterOrNumber also accepts letters outside ASCII: "Zoë_7!"
// becomes "Zo_7".
QString keepUsertagCharacters(const QString& text) {
    QString kept = text;
    return kept.removeIf([](QChar c) { return c != '_' && (c.unicode() >= 128 || !c.isLetterOrNumber()); });
}

void reportMissing(NameKind kind) {
    creator::showAlert("Missing " + nounOf(kind), "You forgot to fill in a " + nounOf(kind) + ".");
}

void reportTooLong(NameKind kind) {
    const QString noun = creator::firstToUpper(nounOf(kind));
    const int limit = kind == NameKind::Username ? kMostUsernameBytes : kMostUsertagLength;
    creator::showAlert(noun + " too long", QString("%1 can contain maximum %2 characters.").arg(noun).arg(limit));
}

// The noun appears twice in the text, and a single arg fills both places.
void reportProfanity(NameKind kind) {
    creator::showAlert(
        "Profanity",
        QString("Profanity detected in %1. Please try refrain from including cuss words or profanity in the %1.")
            .arg(nounOf(kind)));
}

void reportInvalidCharacters() {
    creator::showAlert("Invalid characters", "Usertag can only contain letters, numbers and '_'");
}

// The length is measured in bytes, so a name can be too long with fewer characters than the limit.
bool validateUsername(const QString& username) {
    if (isBlank(username)) {
        reportMissing(NameKind::Username);
    } else if (byteCount(username) > kMostUsernameBytes) {
        reportTooLong(NameKind::Username);
    } else {
        return true;
    }
    return false;
}

// Expects the tag without its "@", as NameField::name() gives it. Characters are tested before
// length, so a tag that is both too long and has a space in it is reported for its characters.
bool validateUsertag(const QString& usertag) {
    if (isBlank(usertag)) {
        creator::showAlert("Missing uertag", "You forgot to fill in a usertag.");
    } else if (!hasOnlyUsertagCharacters(usertag)) {
        reportInvalidCharacters();
    } else if (usertag.size() > kMostUsertagLength) {
        reportTooLong(NameKind::Usertag);
    } else {
        return true;
    }
    return false;
}

}  // namespace tollundra::users
