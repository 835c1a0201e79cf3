// Asking the server about names before they are registered. The replies outlast a screen change, as the windows do.
#pragma once

#include "core/network/request.h"
#include "users/names/name_rules.h"

namespace tollundra::users::api {

// Answers "available" or "taken". The word is shown as it comes.
void checkIfTaken(Owner owner, NameKind kind, const QString& name, OnReply<QString> done, OnFailure failed);

enum class NameVerdict { Accepted, Taken, Profane, Empty, Unknown };

struct CheckedNames {
    NameVerdict nickError = NameVerdict::Unknown;
    NameVerdict tagError = NameVerdict::Unknown;
    QString nickname;  // Both as the server would store them.
    QString usertag;
};

void checkNicknameUsertagErrors(Owner owner, const QString& nickname, const QString& usertag,
                                OnReply<CheckedNames> done, OnFailure failed);
void checkUsertagErrors(Owner owner, const QString& usertag, OnReply<NameVerdict> done, OnFailure failed);

}  // namespace tollundra::users::api
