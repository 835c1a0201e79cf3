#include "server/game_status/reach.h"

namespace tollundra::server {
namespace {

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

TEST(Reach, LooksUpOnlyNamesThatCanLeadSomewhere) {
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
