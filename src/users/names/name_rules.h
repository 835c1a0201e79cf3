// What usernames and usertags may look like, and what the user is told when one does not.
#pragma once

#include <QString>

namespace tollundra::users {

inline constexpr int kMostUsernameBytes = 30;
inline constexpr int kMostUsertagLength = 15;

enum class NameKind { Username, Usertag };

QString nounOf(NameKind kind);

// A usertag consists of ASCII letters, digits and "_".
QString keepUsertagCharacters(const QString& text);
inline bool hasOnlyUsertagCharacters(const QString& text) { return keepUsertagCharacters(text) == text; }

inline bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

// Each shows an alert.
void reportMissing(NameKind kind);
void reportTooLong(NameKind kind);
void reportProfanity(NameKind kind);
void reportInvalidCharacters();

// Each reports the first fault that it finds. The server decides whether a name is taken or profane.
bool validateUsername(const QString& username);
bool validateUsertag(const QString& usertag);

}  // namespace tollundra::users
