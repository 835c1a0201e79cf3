/*
 * Turns the command line into `Options`, then combines these with the settings files.
 * `parseOptions` checks each value as it reads it and throws a `LaunchError` at the first that
 * cannot be used; only a bad launching notification is let through, with a warning. `loadSettings`
 * runs afterwards, because it needs the device, edition and site that were chosen.
 */
#include "app/launch/options.h"

#include <QCommandLineParser>
#include <QUrl>

#include "platform/net/address.h"
#include "protocol/json.h"

namespace tollundra {
namespace {

void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription("Share, find, rate and discuss Minecraft seeds, servers, skins and creations.");
    parser.addOptions({
        {"site", "Join the community at <URL>, not the sample community on this machine.", "URL"},
        {"data-dir", "Keep this device's identity, settings and files in <DIR>. Two folders are two users.", "DIR"},
        {"player", "Sign in to the game network as <NAME>.", "NAME"},
        {"signed-out", "Start signed out of the game network."},
        {"edition", "pro, or lite with advertising.", "EDITION"},
        {"device", "iphone, ipad, android, or a size such as 320x568.", "DEVICE"},
        {"notifications",
         "Show this device's push notifications on the desktop while no window of the app is open on its data folder. "
         "Takes only --site and --data-dir."},
        {"notification", "Open on the screen of this push <NOTIFICATION>, given as its JSON.", "NOTIFICATION"},
        {{"h", "help"}, "Show this help."},
        {{"v", "version"}, "Show the version."},
    });
    parser.addPositionalArgument("LINK", "A tollundra:// link to open.", "[LINK]");
}

// Tells an absent option, which gives nothing, from one with a blank value, which is an error. The
// value is returned as typed, untrimmed.
std::optional<QString> valueOf(const QCommandLineParser& parser, const QString& name) {
    if (!parser.isSet(name)) return std::nullopt;
    if (parser.value(name).trimmed().isEmpty()) throw LaunchError("--" + name + " needs a value");
    return parser.value(name);
}

Edition editionNamed(const QString& name) {
    if (name == "pro") return Edition::Pro;
    if (name == "lite") return Edition::Lite;
    throw LaunchError("the edition is pro or lite, not \"" + name + '"');
}

DeviceFacts checkedDevice(const QString& name) {
    if (const auto device = deviceNamed(name)) return *device;
    throw LaunchError("the device is iphone, ipad, android or a size from 320x480 to 1024x1366, not \"" + name + '"');
}

// Paths are appended to the site, so it can have no query and no fragment.
void checkSite(const QString& site) {
    const QUrl url(site, QUrl::StrictMode);
    if (!isWebAddress(site) || !url.isValid() || url.hasQuery() || url.hasFragment()) {
        throw LaunchError("the site is an address such as https://example.org/, not \"" + site + '"');
    }
}

// Without a link the result is an empty string, which the rest of the launch takes as no link.
QString checkedLink(const QStringList& words) {
    if (words.size() > 1) throw LaunchError("only one link can be opened");
    if (!words.isEmpty() && !isAppLink(words[0])) throw LaunchError('"' + words[0] + "\" is not a tollundra:// link");
    return words.value(0);
}

// Read as a live one is.
std::optional<PushNotification> launchingNotification(const QString& text, QStringList& warnings) {
    // Text that is not a JSON object is parsed as an empty one, so both kinds of bad input end in
    // the same warning and the launch goes on.
    auto notification = parsePushNotification(json::parseObject(text.toUtf8()).value_or(QJsonObject()));
    if (!notification) warnings << "the launching notification is no JSON object with an alert text, and is ignored";
    return notification;
}

// Rejects an option for being present, whatever its value: "--notifications --device iphone" fails
// although iphone is the default.
void checkNotifier(const QCommandLineParser& parser) {
    const bool isAlone = std::ranges::none_of(QStringList{"player", "signed-out", "edition", "device", "notification"},
                                              [&](const QString& name) { return parser.isSet(name); });
    if (!isAlone || !parser.positionalArguments().isEmpty()) {
        throw LaunchError("--notifications takes only --site and --data-dir");
    }
}

}  // namespace

Options parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    describeOptions(parser);
    // `parse` only reports failure, where `process` would print and exit by itself. The caller
    // thus gets every outcome as a value or an exception.
    if (!parser.parse(arguments)) throw LaunchError(parser.errorText() + " See --help.");
    // Help and version are answered before any value is checked, so "--help --device nonsense"
    // still shows the help.
    if (parser.isSet("help")) return {.reply = parser.helpText().trimmed()};
    if (parser.isSet("version")) return {.reply = "Tollundra " TOLLUNDRA_VERSION};

    Options options{.site = valueOf(parser, "site"),
                    .dataDir = valueOf(parser, "data-dir"),
                    .player = valueOf(parser, "player"),
                    .signedOut = parser.isSet("signed-out"),
                    .device = checkedDevice(valueOf(parser, "device").value_or("iphone")),
                    .link = checkedLink(parser.positionalArguments())};
    // Without the option, `edition` stays unset, which tells `loadSettings` to take it from the
    // files. A default here would hide what they say.
    if (const auto edition = valueOf(parser, "edition")) options.edition = editionNamed(*edition);
    if (const auto notification = valueOf(parser, "notification")) {
        // The warning is written straight into `options`, so this has to follow its construction.
        options.notification = launchingNotification(*notification, options.warnings);
    }
    if (parser.isSet("notifications")) checkNotifier(parser);
    options.runsNotifier = parser.isSet("notifications");
    if (options.site) checkSite(*options.site);
    if (options.player && options.signedOut) throw LaunchError("--player and --signed-out exclude each other");
    return options;
}

// Without an `--edition`, the files are read twice. If settings.ini says lite, the first load,
// made as Pro, yields "lite", and the second load then picks the sections for Lite. With the
// option, a single load is enough. A name other than pro or lite in the files throws, just as on
// the command line.
SettingValues loadSettings(const Options& options, const QString& dataDir) {
    const auto load = [&](Edition edition) {
        SettingValues values(edition, options.device.isAndroid());
        values.overlay(dataDir + "/settings.ini");
        return values;
    };
    // The edition chooses among the files' sections, and may itself come from the files.
    SettingValues values = load(options.edition ? *options.edition : editionNamed(load(Edition::Pro).text("edition")));
    // Set after the files are laid over, so the option wins over them.
    if (options.site) values.set("site", *options.site);
    // The site may have come from the files, which `parseOptions` has not seen, so it is checked
    // here too. An empty site is allowed and means that none was given.
    if (!values.site().isEmpty()) checkSite(values.text("site"));
    return values;
}

}  // namespace tollundra
