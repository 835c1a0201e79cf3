// Attaching the names of outside game accounts to the own profile, and taking them off again.
#pragma once

#include "core/network/request.h"

namespace tollundra::users {

enum class GameService { Xbox, Mojang, Psn };

namespace api {

// As unlinking spells it: "Xbox", "mojang" or "PSN".
QString accountWord(GameService service);

void link(Owner owner, GameService service, const QString& username, std::function<void()> done, OnFailure failed);
void unlink_account(Owner owner, GameService service, std::function<void()> done, OnFailure failed);

// The gamertag as its public gamercard spells it; empty when there is no such gamertag.
void lookUpGamertag(Owner owner, const QString& typed, OnReply<QString> done, OnFailure failed);

}  // namespace api
}  // namespace tollundra::users
