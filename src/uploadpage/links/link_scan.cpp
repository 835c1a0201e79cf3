/*
 * Finds the app's links in a text by pattern, and sorts each into a user, an upload, a video or
 * nothing valid.
 */
#include "uploadpage/links/link_scan.h"

#include <QRegularExpression>

#include "protocol/constants.h"
#include "protocol/share_code.h"

namespace tollundra::uploadpage {

QStringList findLinks(const QString& text) {
    // Only the scheme ignores case. The match ends at the first character outside the set, so a
    // full stop after a link is left out.
    static const QRegularExpression kLink("(?i:" + QRegularExpression::escape(kUrlScheme) + ")[A-Za-z0-9@_/-]+");
    QStringList links;
    for (const QRegularExpressionMatch& match : kLink.globalMatch(text)) links << match.captured();
    return links;
}

LinkTarget parseLink(const QString& link) {
    using Kind = LinkTarget::Kind;
    // Usertags are tried first; only other links are read as shared ids.
    if (const auto usertag = linkedUsertag(link)) return {Kind::User, *usertag};
    const QString id = sharedId(link).value_or(QString());
    switch (sharedKind(id)) {
        case SharedKind::Upload: return {Kind::Upload, id};
        case SharedKind::Video: return {Kind::Video, id};
        case SharedKind::Invalid: break;
    }
    return {};
}

}  // namespace tollundra::uploadpage
