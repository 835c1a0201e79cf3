/*
 * Sorts IP addresses into three reaches by fixed ranges, and turns host names into a form fit for
 * a lookup. An IPv4 address ends in the same two tables whether it comes plain, mapped into IPv6
 * or behind the translating prefix; other IPv6 addresses pass through an ordered chain of tests.
 * Reachability then adds what ranges cannot tell, that an address belongs to the host itself, by
 * comparing both sides in one form.
 */
#include "server/game_status/reach.h"

#include <QNetworkInterface>
#include <QRegularExpression>
#include <QUrl>

namespace tollundra::server {
namespace {

struct Block {
    quint32 start;
    int bits;
};

bool isIn(quint32 address, Block block) {
    const quint32 mask = block.bits == 0 ? 0 : ~quint32{0} << (32 - block.bits);
    return (address & mask) == (block.start & mask);
}

// An address in neither table counts as Public, so a range left out here is open to everyone.
Reach reachOfIPv4(quint32 address) {
    constexpr Block kNever[] = {{0x00000000, 8}, {0xE0000000, 4}, {0xF0000000, 4}};
    constexpr Block kPrivate[] = {{0x0A000000, 8},  {0x7F000000, 8},  {0xAC100000, 12},
                                  {0xC0A80000, 16}, {0xA9FE0000, 16}, {0x64400000, 10}};
    if (std::ranges::any_of(kNever, [address](Block block) { return isIn(address, block); })) return Reach::Never;
    if (std::ranges::any_of(kPrivate, [address](Block block) { return isIn(address, block); })) return Reach::Private;
    return Reach::Public;
}

}  // namespace

Reach reachOf(const QHostAddress& address) {
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    if (isIPv4) return reachOfIPv4(ipv4);
    if (address.protocol() != QAbstractSocket::IPv6Protocol) return Reach::Never;

    const Q_IPV6ADDR ipv6 = address.toIPv6Address();
    // A translating gateway's prefix carries an IPv4 address in its last four bytes.
    constexpr quint8 kTranslated[] = {0x00, 0x64, 0xFF, 0x9B, 0, 0, 0, 0, 0, 0, 0, 0};
    if (std::equal(std::begin(kTranslated), std::end(kTranslated), ipv6.c)) {
        return reachOfIPv4(quint32{ipv6[12]} << 24 | quint32{ipv6[13]} << 16 | quint32{ipv6[14]} << 8 | ipv6[15]);
    }
    if (address.isNull() || address == QHostAddress::AnyIPv6 || address.isMulticast()) return Reach::Never;
    // Tested before the IPv4-compatible form, because ::1 also begins with twelve zero bytes and
    // would otherwise be Never.
    if (address.isLoopback()) return Reach::Private;
    // The old IPv4-compatible form, and the prefix a network picks for a translating gateway of its own, where
    // nothing tells which IPv4 address is meant.
    constexpr quint8 kCompatible[12] = {};
    constexpr quint8 kLocalTranslated[] = {0x00, 0x64, 0xFF, 0x9B, 0x00, 0x01};
    if (std::equal(std::begin(kCompatible), std::end(kCompatible), ipv6.c) ||
        std::equal(std::begin(kLocalTranslated), std::end(kLocalTranslated), ipv6.c)) {
        return Reach::Never;
    }
    const bool isUniqueLocal = (ipv6[0] & 0xFE) == 0xFC;
    // The top bit of the second byte takes in fe80 to feff, thus both link-local and the older
    // site-local addresses.
    const bool isLinkOrSiteLocal = ipv6[0] == 0xFE && (ipv6[1] & 0x80) == 0x80;
    if (isUniqueLocal || isLinkOrSiteLocal) return Reach::Private;
    return Reach::Public;
}

QList<QHostAddress> interfaceAddresses() { return QNetworkInterface::allAddresses(); }

Reachability::Reachability(const QList<QHostAddress>& hostAddresses) {
    for (const QHostAddress& each : hostAddresses) hostAddresses_ << sameAddress(each);
}

Reach Reachability::of(const QHostAddress& address) const {
    const Reach reach = reachOf(address);
    // Only Public is lowered; an address that is Never stays so even if an interface has it.
    return reach == Reach::Public && hostAddresses_.contains(sameAddress(address)) ? Reach::Private : reach;
}

bool Reachability::mayAsk(const QHostAddress& address, Reach farthest) const {
    const Reach reach = of(address);
    return reach == Reach::Public || (reach == Reach::Private && farthest == Reach::Private);
}

QHostAddress sameAddress(const QHostAddress& address) {
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4) : address;
}

QString lookableName(const QString& host) {
    static const QRegularExpression label("^[a-z0-9]([a-z0-9-]{0,61}[a-z0-9])?$");
    constexpr qsizetype kLongestName = 253;
    // Lower case here lets the label pattern and the reserved names below be compared as they are.
    // A name that cannot be encoded comes back empty and is refused next.
    const QString name = QString::fromLatin1(QUrl::toAce(host.trimmed())).toLower();
    if (name.isEmpty() || name.size() > kLongestName) return {};
    QStringList labels = name.split('.');
    // A name may end in the dot of the root.
    if (labels.size() > 1 && labels.last().isEmpty()) labels.removeLast();
    if (!std::ranges::all_of(labels, [](const QString& each) { return label.match(each).hasMatch(); })) return {};

    // There is a last label even for a name without dots, as split() gives at least one part.
    // Labels are compared whole: play.example.com is reserved, myexample.com is not.
    const QString& top = labels.last();
    const QString second = labels.size() > 1 ? labels[labels.size() - 2] : QString();
    const bool isReserved = top == "example" || top == "invalid" || top == "test" ||
                            (second == "example" && (top == "com" || top == "net" || top == "org"));
    return isReserved ? QString() : labels.join('.');
}

}  // namespace tollundra::server
