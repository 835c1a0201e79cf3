// Which pictures app and server accept, and the key that is sent with them.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QSize>
#include <QString>

namespace tollundra {

// A picture that claims to be larger is refused without being decoded.
inline constexpr int kLongestPictureSide = 8192;

// Of one upload, whatever a reply says.
inline constexpr int kMostPictures = 100;

inline constexpr QSize kProfilePictureRes{1000, 336};

// The app's setting `imageSizeLimit` when the server gives none: larger files are not sent.
inline constexpr qint64 kDefaultImageSizeLimit = 10'485'760;

// "png" or "jpeg", by the first bytes; empty for anything else.
inline QByteArray imageFormatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG")) return "png";
    return bytes.startsWith("\xff\xd8\xff") ? "jpeg" : "";
}

constexpr bool isSkinSize(QSize size) { return size.width() == 64 && (size.height() == 32 || size.height() == 64); }

// The header AUTHORIZE of a picture post.
inline QString uploadKeyDigest(const QString& key) {
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex());
}

}  // namespace tollundra
