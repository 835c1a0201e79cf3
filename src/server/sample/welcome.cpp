#include "server/sample/welcome.h"

#include "server/model/social.h"

namespace tollundra::server {

void welcomeNewcomer(const Context& context, const User& newcomer) {
    for (const User& greeter : findUsers(context, "greeter ORDER BY id")) follow(context, greeter, newcomer);
}

}  // namespace tollundra::server
