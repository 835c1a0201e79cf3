/*
 * Checks the decisions made about an address or a host name before a game server is asked. reachOf
 * sorts an address by its range alone; Reachability is also given the host's own addresses, and
 * takes those for private even in a public range. lookableName comes earlier, for hosts written as
 * names: it returns the form to look up, or an empty string when there is nothing to look up. The
 * tests compare results and contact none of the addresses or names.
 */
#include "server/game_status/reach.h"

#include <ifaddrs.h>

namespace tollundra::server {
namespace {

// The host's addresses as the system lists them, read apart from the way the server reads them.
QList<QHostAddress> systemAddresses() {
    ifaddrs* interfaces = nullptr;
    // A failure gives an empty list, on which the test that uses it stops instead of passing with
    // nothing compared.
    if (getifaddrs(&interfaces) != 0) return {};
    QList<QHostAddress> addresses;
    for (const ifaddrs* each = interfaces; each != nullptr; each = each->ifa_next) {
        const sockaddr* address = each->ifa_addr;
        // An interface can be listed without an address, or with one of a family that QHostAddress
        // does not hold.
        if (address != nullptr && (address->sa_family == AF_INET || address->sa_family == AF_INET6))
            addresses << QHostAddress(address);
    }
    freeifaddrs(interfaces);
    return addresses;
}

TEST(Reach, SortsAddressesByWhoMayAskThem) {
    const struct {
        const char* address;
        Reach reach;
    } cases[] = {
        {"8.8.8.8", Reach::Public},
        {"172.32.0.1", Reach::Public},
        {"2001:db8::1", Reach::Public},
        {"127.0.0.1", Reach::Private},
        {"127.255.0.9", Reach::Private},
        {"10.1.2.3", Reach::Private},
        {"172.16.0.1", Reach::Private},
        {"172.31.255.255", Reach::Private},
        {"192.168.1.20", Reach::Private},
        {"169.254.169.254", Reach::Private},
        {"100.64.0.1", Reach::Private},
        {"::1", Reach::Private},
        {"fd12::1", Reach::Private},
        {"fe80::1", Reach::Private},
        {"::ffff:192.168.0.1", Reach::Private},
        {"64:ff9b::a00:1", Reach::Private},
        {"0.0.0.0", Reach::Never},
        {"0.1.2.3", Reach::Never},
        {"224.0.0.1", Reach::Never},
        {"239.255.255.250", Reach::Never},
        {"255.255.255.255", Reach::Never},
        {"240.0.0.1", Reach::Never},
        {"::", Reach::Never},
        {"ff02::1", Reach::Never},
        {"::ffff:0.0.0.0", Reach::Never},
        {"::127.0.0.1", Reach::Never},
        {"::8.8.8.8", Reach::Never},
        {"64:ff9b:1::a00:1", Reach::Never},
        {"64:ff9b:1::808:808", Reach::Never},
    };
    for (const auto& each : cases) EXPECT_EQ(reachOf(QHostAddress(each.address)), each.reach) << each.address;
}

// Only decided, never asked: the host's addresses need not be loopback ones.
TEST(Reach, TakesTheHostsOwnAddressesForPrivateWhateverTheirRange) {
    const QList<QHostAddress> own = systemAddresses();
    ASSERT_FALSE(own.isEmpty());
    const Reachability onThisHost(interfaceAddresses());
    for (const QHostAddress& address : own) {
        EXPECT_EQ(onThisHost.of(address), Reach::Private) << address.toString().toStdString();
        EXPECT_FALSE(onThisHost.mayAsk(address, Reach::Public)) << address.toString().toStdString();
    }

    const Reachability onAPublicHost({QHostAddress("203.0.113.7"), QHostAddress("2001:db8::7")});
    const struct {
        const char* address;
        Reach reach;
    } cases[] = {
        {"203.0.113.7", Reach::Private}, {"::ffff:203.0.113.7", Reach::Private}, {"2001:db8::7", Reach::Private},
        {"203.0.113.8", Reach::Public},  {"2001:db8::8", Reach::Public},         {"0.0.0.0", Reach::Never},
    };
    for (const auto& each : cases) EXPECT_EQ(onAPublicHost.of(QHostAddress(each.address)), each.reach) << each.address;
}

TEST(Reach, LooksUpOnlyNamesThatCanLeadSomewhere) {
    // The last two break different limits of DNS: one label of 64 characters where 63 are allowed,
    // and labels of a legal 60 that add up to 5 * 61 + 3 = 308, beyond the 253 for a whole name.
    const struct {
        QString host;
        QString name;
    } cases[] = {
        {"Play.Oak-Valley.net", "play.oak-valley.net"},
        {" localhost ", "localhost"},
        {"mc.oak.net.", "mc.oak.net"},
        {"bücher.de", "xn--bcher-kva.de"},
        {"survival.oak.example", ""},
        {"a.invalid", ""},
        {"server.test", ""},
        {"example.com", ""},
        {"www.example.org", ""},
        {"My cool server", ""},
        {"a..b", ""},
        {"-a.net", ""},
        {"a_b.net", ""},
        {"", ""},
        {QString(64, 'a') + ".net", ""},
        {(QString(60, 'a') + '.').repeated(5) + "net", ""},
    };
    for (const auto& each : cases) EXPECT_EQ(lookableName(each.host), each.name) << each.host.toStdString();
}

}  // namespace
}  // namespace tollundra::server
