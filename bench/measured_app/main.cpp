// The app as its own program starts it, put through one scenario: tollundra-bench-app SCENARIO [the app's options].
#include <QApplication>
#include <iostream>

#include "core/app_data.h"
#include "measured_app/scenarios.h"
#include "probe/display_facts.h"

namespace tollundra::bench {
namespace {

const std::map<QString, std::function<void(DesktopApp&)>> kInRealTime{{"start", showFirstRows},
                                                                      {"idle", countIdlePaints}};
const std::map<QString, std::function<void(User&)>> kFrameByFrame{
    {"scroll", scrollNewRows},
    {"scroll-30", [](User& user) { scrollLastRows(user, 30); }},
    {"scroll-3000", [](User& user) { scrollLastRows(user, 3000); }},
    {"comments", scrollComments},
    {"transition", openPages},
    {"browse", browse},
};

// What a new installation asks and points out would cover the list.
void skipFirstRun() {
    appdata().defaultPlatform = "iOS";
    appdata().hasRated = "true";
    appdata().tutorials.insert("searchSeeds");
}

void run(QStringList arguments) {
    const QString scenario = arguments.size() > 1 ? arguments.takeAt(1) : QString();
    const Options options = parseOptions(arguments);
    const DataFolders folders(options.dataDir);
    folders.create();
    const auto withApp = [&](Ticker& ticker, const auto& use) {
        DesktopApp app(options, folders, loadSettings(options, folders.root), ticker);
        skipFirstRun();
        use(app);
        reportDisplay(app.window());  // After the readings, so that it moves none of them.
    };

    if (kInRealTime.contains(scenario)) {
        SystemTicker ticker;
        withApp(ticker, kInRealTime.at(scenario));
    } else {
        ManualTicker ticker;
        withApp(ticker, [&, play = kFrameByFrame.at(scenario)](DesktopApp& app) {
            User user(app, ticker);
            play(user);
        });
    }
}

}  // namespace
}  // namespace tollundra::bench

int main(int argc, char** argv) try {
    tollundra::prepareForWindow();
    const QApplication application(argc, argv);
    tollundra::bench::run(QApplication::arguments());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "tollundra-bench-app: " << error.what() << '\n';
    return EXIT_FAILURE;
}
