#include "core/network/shared_upload.h"

#include "core/alerts/alerts.h"
#include "core/network/replies.h"
#include "core/records/upload_record.h"
#include "core/records/video_feed.h"
#include "platform/device/build_settings.h"
#include "protocol/escaping.h"
#include "protocol/share_code.h"

namespace tollundra {
namespace {

template <class Page>
std::shared_ptr<PageTable> unlessEmpty(std::optional<Page> page) {
    return page && !page->records.empty() ? std::make_shared<Page>(std::move(*page)) : nullptr;
}

Request requestFor(const QString& id) {
    if (sharedKind(id) != SharedKind::Video) return {"get_specific_seed", {{"seedid", id}}};
    return Request::get(buildSettings().videoFeedRoot + "feeds/api/videos/" + urlEscape(id) +
                        "?v=2&alt=json-in-script");
}

std::shared_ptr<PageTable> parsePage(SharedKind kind, const QByteArray& body) {
    if (kind == SharedKind::Video) return unlessEmpty<VideoPage>(assembleVideo::assemble(body));
    return kind == SharedKind::Upload ? unlessEmpty(reply::object(parseListPage)(body)) : nullptr;
}

}  // namespace

void fetchSharedUpload(const Owner& owner, const QString& id, OnReply<std::shared_ptr<PageTable>> found,
                       OnFailure missing) {
    const auto giveUp = [missing = std::move(missing)] {
        creator::showAlert("Oops!", "Seems like this upload does not exist. Perhaps the seed link is wrong?");
        missing();
    };
    const auto accept = [kind = sharedKind(id), found = std::move(found), giveUp](const QByteArray& body) {
        if (auto page = parsePage(kind, body)) {
            found(std::move(page));
        } else {
            giveUp();
        }
        return true;
    };
    creator::network_request(owner, requestFor(id), accept, giveUp);
}

}  // namespace tollundra
