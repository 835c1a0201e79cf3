/*
 * Gives a newcomer company: greeters follow the newcomer, the first three are followed back, and a
 * group and a private conversation open with messages in them. Backdated contexts spread this over
 * five minutes: with now at 1000 s, the greeters' follows fall at 700, the group's messages at
 * 760, 820 and 880, and the private message at 1000.
 */
#include "server/sample/welcome.h"

#include "server/model/bulletins.h"
#include "server/model/conversations.h"
#include "server/model/social.h"

namespace tollundra::server {
namespace {

using namespace std::chrono_literals;

// These follow one another, and the newcomer follows them back: only then can messages go both ways.
constexpr size_t kFriends = 3;

// Needs at least three friends, as it indexes up to 2. The first is left out, being the one who
// writes to the newcomer privately.
void startGroup(const Context& context, const std::vector<User>& friends, const User& newcomer) {
    const Conversation group = startConversation(context, {friends[1], friends[2], newcomer});
    renameConversation(context, group, "Harbour crew");
    postMessage(context.at(context.ago(4min)), group, friends[1],
                "We are starting a harbour town this weekend and could use another pair of hands.");
    postMessage(context.at(context.ago(3min)), group, friends[2], "I have just the bay for it. Bring boats!");
    postMessage(context.at(context.ago(2min)), group, friends[1], "Are you in, " + newcomer.nickname + "?");
}

}  // namespace

void welcomeNewcomer(const Context& context, const User& newcomer) {
    std::vector<User> greeters = findUsers(context, "greeter ORDER BY id");
    if (greeters.empty()) return;
    const Context earlier = context.at(context.ago(5min));
    announceLatestBulletins(earlier, newcomer.id);
    for (const User& greeter : greeters) follow(earlier, greeter, newcomer);
    // One or two greeters still follow the newcomer, but no conversation starts, since the group
    // would index past the end.
    if (greeters.size() < kFriends) return;

    greeters.resize(kFriends);
    for (const User& greeter : greeters) follow(context, newcomer, greeter);
    // Enough that the list of whom the newcomer follows has several pages; they post nothing to fill the stream.
    const Sql quiet("udid LIKE 'sample:%' AND NOT moderator AND id NOT IN (SELECT user_id FROM uploads) ORDER BY id");
    // Backdated, so these follows are older than the three made just above.
    for (const User& player : findUsers(context, quiet)) follow(earlier, newcomer, player);
    startGroup(context, greeters, newcomer);
    postMessage(
        context, startConversation(context, {greeters[0], newcomer}), greeters[0],
        "Welcome to Tollundra, " + newcomer.nickname +
            "! Players who follow each other can write here. You and three of us follow each other, so that you can "
            "try it, but we are only sample players and will not answer.");
}

}  // namespace tollundra::server
