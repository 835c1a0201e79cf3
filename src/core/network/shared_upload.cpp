/*
 * Looks up one upload or video by its id and delivers it as a page. The kind that sharedKind()
 * reads from the id picks both the request and the parser, so the two have to agree.
 * lookUpSharedUpload() keeps a missing upload apart from a failed request, while
 * fetchSharedUpload() sends both down one path.
 */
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
    // No page and a page without records both become null, so callers have one case to test.
    return page && !page->records.empty() ? std::make_shared<Page>(std::move(*page)) : nullptr;
}

Request requestFor(const QString& id) {
    if (sharedKind(id) != SharedKind::Video) return {"get_specific_seed", {{"seedid", id}}};
    return Request::get(videoFeedAddress(id));
}

std::shared_ptr<PageTable> parsePage(SharedKind kind, const QByteArray& body) {
    if (kind == SharedKind::Video) return unlessEmpty<VideoPage>(assembleVideo::assemble(body));
    // A body that is no JSON object gives null as well.
    return kind == SharedKind::Upload ? unlessEmpty(reply::object(parseListPage)(body)) : nullptr;
}

}  // namespace

QString videoFeedAddress(const QString& id) {
    return buildSettings().videoFeedRoot + "feeds/api/videos/" + urlEscape(id) + "?v=2&alt=json-in-script";
}

void lookUpSharedUpload(const Owner& owner, const QString& id, OnReply<std::shared_ptr<PageTable>> done,
                        OnFailure failed) {
    // The outer optional is always filled, so creator::ask() takes even an unreadable reply as a
    // success and `done` gets null. Only a bad status leads to `failed`.
    const auto parse = [kind = sharedKind(id)](const QByteArray& body) { return std::optional(parsePage(kind, body)); };
    creator::ask(owner, requestFor(id), parse, std::move(done), std::move(failed));
}

void showNoSuchUpload() {
    creator::showAlert("Oops!", "Seems like this upload does not exist. Perhaps the seed link is wrong?");
}

void fetchSharedUpload(const Owner& owner, const QString& id, OnReply<std::shared_ptr<PageTable>> found,
                       OnFailure missing) {
    // Used for both the null page and the failed request. The alert is shown before `missing`
    // runs.
    const auto giveUp = [missing = std::move(missing)] {
        showNoSuchUpload();
        missing();
    };
    const auto done = [found = std::move(found), giveUp](std::shared_ptr<PageTable> page) {
        page ? found(std::move(page)) : giveUp();
    };
    lookUpSharedUpload(owner, id, done, giveUp);
}

}  // namespace tollundra
