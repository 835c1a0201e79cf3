/*
 * Asks the server for the two uploads of a question. A reply that can't be parsed or lists fewer
 * than two gives no question, and further uploads are ignored.
 */
#include "media/game/api.h"

#include "core/network/replies.h"

namespace tollundra::media {

void api::getTriviaSeeds(const Owner& owner, OnReply<TriviaQuestion> done) {
    const auto parse = [](const QByteArray& body) -> std::optional<TriviaQuestion> {
        const auto uploads = reply::list(parseUploadRecord)(body);
        if (!uploads || uploads->size() < 2) return std::nullopt;
        return TriviaQuestion{(*uploads)[0], (*uploads)[1]};
    };
    creator::ask(owner, {"get_trivia_seeds"}, parse, std::move(done));
}

}  // namespace tollundra::media
