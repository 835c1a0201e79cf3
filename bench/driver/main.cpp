// tollundra-bench [PATTERN]: prints "name value target" for each figure of docs/performance.md whose name matches.
#include <QCoreApplication>
#include <QFile>
#include <iostream>
#include <thread>

#include "driver/crowd.h"
#include "driver/programs.h"

namespace tollundra::bench {
namespace {

// The two sides of a ratio go to stderr, for whoever wants to know what lies behind it.
void print(const char* name, double value, double against, const char* unit, double target) {
    // The ratio and its target go to stdout: 12 against 8 with a target of 4 prints "1.50 4" after
    // the name. The flush keeps finished figures visible if a later measurement throws.
    std::cout << qPrintable(QString::asprintf("%s %.2f %g\n", name, value / against, target)) << std::flush;
    std::cerr << qPrintable(QString::asprintf("    %.2f against %.2f %s\n", value, against, unit));
}

// A figure that is a bound a user would notice, rather than a ratio.
void printTime(const char* name, double milliseconds, double target) {
    std::cout << qPrintable(QString::asprintf("%s %.0f %g\n", name, milliseconds, target)) << std::flush;
}

void measureScrolling(Community& community) {
    Readings run = Device(community).run("scroll");
    print("scroll_vs_direct", median(run["frame"]), median(run["direct"]), "ms", 1);
    // The app's slow frames are set against the median of the direct ones, so a few slow frames of
    // the yardstick cannot hide them.
    print("scroll_p99_vs_direct", percentile(run["frame"], 99), median(run["direct"]), "ms", 4);
}

void measureLongList(Community& community) {
    // Has just 30 uploads, a single page of the list, to compare with the long list of the shared
    // community.
    Community small(30);
    small.addPictures();
    const Device onLarge(community);
    const Device onSmall(small);
    Readings deep;
    Readings shallow;
    // Taking turns spreads a change in the machine's speed over both sides. Each run adds to the
    // same readings, so the medians cover all nine.
    for (int turn = 0; turn < 9; ++turn) {
        onLarge.run("scroll-3000", deep);
        onSmall.run("scroll-30", shallow);
    }
    print("scroll_3000_vs_30", median(deep["frame"]), median(shallow["frame"]), "ms", 1.1);
}

void measureComments(Community& community) {
    Readings run = Device(community).run("comments");
    print("comments_vs_direct", median(run["frame"]), median(run["direct"]), "ms", 1.5);
}

void measureTransition(Community& community) {
    Readings run = Device(community).run("transition");
    print("transition_vs_direct", median(run["frame"]), median(run["direct"]), "ms", 2);
}

void measureStart(Community& community) {
    const Device device(community);
    // The readings of this first start are thrown away. It leaves the device's files in place, so
    // the timed starts below are not those of a fresh installation.
    device.run("start");
    Readings app;
    Readings empty;
    for (int turn = 0; turn < 15; ++turn) {
        device.run("start", app);
        runEmptyWindow(empty);
    }
    print("start_vs_empty", median(app["start"]), median(empty["start"]), "ms", 5);
}

void measureMemory(Community& community) {
    Readings app = Device(community).run("browse");
    Readings empty;
    runEmptyWindow(empty);
    print("memory_vs_empty", median(app["peak"]), median(empty["peak"]), "MB", 4);
    // Both sides come from the same run of the app, unlike the peak, which is compared with the
    // empty window.
    print("memory_growth", median(app["after"]), median(app["before"]), "MB", 1.05);
}

void measureIdling(Community& community) {
    // The target is 0 paints, which leaves nothing to divide by, so the count is printed as it is.
    std::cout << "idle_paints " << median(Device(community).run("idle")["paints"]) << " 0\n" << std::flush;
}

// Builds two communities of its own, as it compares sizes that the shared one does not have.
void measureServer(Community& /*community*/) {
    Community large(100'000);
    Community small(1000);
    const auto time = [&](const QString& sort, const QString& search) {
        Samples onLarge;
        Samples onSmall;
        // An odd number of turns gives the median a true middle, the 51st of 101 sorted times.
        for (int turn = 0; turn < 101; ++turn) {
            onLarge.push_back(large.timeGetSeeds(sort, search));
            onSmall.push_back(small.timeGetSeeds(sort, search));
        }
        return std::pair(median(onLarge), median(onSmall));
    };
    const auto slowest = [&](const QString& search) {
        // Pairs compare by their first member, so this picks the order that is slowest on the
        // large community, along with its own time on the small one. From (3.0, 2.0) and (2.5,
        // 2.4) it takes the former, a ratio of 1.5.
        return std::max({time("new", search), time("ratings", search), time("favorited", search),
                         time("recent", search), time("whatshot", search)});
    };
    const auto list = slowest("");
    print("list_100k_vs_1k", list.first, list.second, "ms", 2);
    // Both communities hold the word in five uploads, so the replies are equally long and the
    // ratio shows the cost of finding them.
    const auto search = slowest(kRareWord);
    print("search_100k_vs_1k", search.first, search.second, "ms", 5);
}

// Against a server that syncs each write to the disk, as it does for its host.
void measureCrowd(Community& /*community*/) {
    const Community synced(3000, server::Durability::Synced);
    const CrowdRun one = runCrowd(synced.site(), {.clients = 1});
    const CrowdRun many = runCrowd(synced.site(), {.clients = 200});
    // Compares throughput, not reply times: 9000 lists in 3 s against 600 is 3000 against 200
    // lists/s, a ratio of 15.
    print("server_reads_200_vs_1", many.lists / many.seconds, one.lists / one.seconds, "lists/s", 6);

    const CrowdRun busy = runCrowd(
        synced.site(), {.clients = 200, .length = std::chrono::seconds(5), .onlyLists = false, .withNewcomers = true});
    // Reports the slowest newcomer. The list must not be empty here, which is why the run above
    // sets withNewcomers.
    printTime("server_newcomer_200", *std::ranges::max_element(busy.newcomers), 1000);
    printTime("server_p99_200", percentile(busy.replies, 99), 250);
    std::cerr << qPrintable(QString::asprintf("    %.0f calls/s, median %.1f ms, %zu newcomers with median %.1f ms\n",
                                              static_cast<double>(busy.replies.size()) / busy.seconds,
                                              median(busy.replies), busy.newcomers.size(), median(busy.newcomers)));
}

// Other programs on the machine take turns on its cores and share its cache and memory, which moves the time ratios
// from run to run.
void warnIfBusy(const QString& figures) {
    // Where /proc/loadavg cannot be opened, the check is skipped silently.
    QFile loads("/proc/loadavg");
    if (!loads.open(QIODevice::ReadOnly)) return;
    const double load = loads.readAll().split(' ').value(0).toDouble();
    const unsigned cores = std::thread::hardware_concurrency();
    // The first field is the load average of the last minute. On 8 cores the warning comes above
    // 4.
    if (load > cores / 2.0) {
        std::cerr << qPrintable(
            QString::asprintf("warning: the machine is busy before %s: load average %.1f on %u cores\n",
                              qPrintable(figures.section(' ', 0, 0)), load, cores));
    }
}

// figures holds the names that take prints, separated by spaces, and serves only for matching and
// for the warning. isTimed is false where a busy machine would not move the result much.
struct Measurement {
    QString figures;
    void (*take)(Community&);
    bool isTimed = true;
};

void run(const QString& pattern) {
    // The measurements share this community, which is built whatever the pattern. The 300 comments
    // go under each of eight uploads, 2400 in all.
    Community community(3000);
    community.addPictures();
    community.addComments(300);
    for (const Measurement& measurement :
         {Measurement{"scroll_vs_direct scroll_p99_vs_direct", measureScrolling},
          {"scroll_3000_vs_30", measureLongList},
          {"comments_vs_direct", measureComments},
          {"transition_vs_direct", measureTransition},
          {"start_vs_empty", measureStart},
          {"memory_vs_empty memory_growth", measureMemory, false},
          {"idle_paints", measureIdling, false},
          {"list_100k_vs_1k search_100k_vs_1k", measureServer},
          {"server_reads_200_vs_1 server_newcomer_200 server_p99_200", measureCrowd}}) {
        // The pattern is a plain substring, and one match runs the whole measurement with all its
        // figures: "scroll" selects the first two entries. Without an argument the pattern is
        // empty and matches everything.
        if (!measurement.figures.contains(pattern)) continue;
        if (measurement.isTimed) warnIfBusy(measurement.figures);
        measurement.take(community);
    }
}

}  // namespace
}  // namespace tollundra::bench

int main(int argc, char** argv) try {
    // Has to exist before run, since the arguments and the folder of the measured programs are
    // read through it.
    const QCoreApplication application(argc, argv);
    tollundra::bench::run(QCoreApplication::arguments().value(1));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "tollundra-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
