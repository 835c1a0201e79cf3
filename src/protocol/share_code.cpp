/*
 * Makes share codes and links from ids, and takes both kinds of link apart again by their prefix.
 * What follows the prefix is then decoded or unescaped, and sharedKind tells from the characters
 * of an id what it names.
 */
#include "protocol/share_code.h"

#include <algorithm>

#include "protocol/constants.h"
#include "protocol/escaping.h"
#include "protocol/scrambling.h"

namespace tollundra {
namespace {

QString linkPrefix() { return QString(kUrlScheme) + 's'; }

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isLetterOrDigit(QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); }

}  // namespace

QString shareCode(const QString& id) {
    // "==" goes first, or it would turn into two "-". The id 1234 scrambles to ANzITM== and
    // becomes ANzITM_.
    return QString::fromLatin1(b64hash(id.toUtf8())).replace("==", "_").replace('=', '-');
}

QString shareLink(const QString& id) { return linkPrefix() + shareCode(id); }

// The closing "_" or "-" stands for padding, which decoding skips like any character outside its alphabet.
QString decodeShareCode(const QString& code) { return QString::fromUtf8(b64unhash(code.toUtf8())); }

std::optional<QString> sharedId(const QString& link) {
    if (!link.startsWith(linkPrefix(), Qt::CaseInsensitive)) return std::nullopt;
    return decodeShareCode(link.mid(linkPrefix().size()));
}

std::optional<QString> linkedUsertag(const QString& link) {
    for (const char* form : {"u/", "@"}) {
        const QString prefix = QString(kUrlScheme) + form;
        if (link.startsWith(prefix, Qt::CaseInsensitive)) return urlUnescape(link.mid(prefix.size()));
    }
    return std::nullopt;
}

SharedKind sharedKind(const QString& id) {
    // Must come first: an empty id has no characters to fail the test below, and would pass as an
    // upload.
    if (std::ranges::none_of(id, isLetterOrDigit)) return SharedKind::Invalid;
    return std::ranges::all_of(id, isDigit) ? SharedKind::Upload : SharedKind::Video;
}

}  // namespace tollundra
