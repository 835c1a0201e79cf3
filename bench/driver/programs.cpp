#include "driver/programs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <iostream>
#include <optional>
#include <set>

namespace tollundra::bench {
namespace {

constexpr int kPatienceMs = 300'000;
constexpr int kDepth = 24;

void warnOnce(const QString& warning) {
    static std::set<QString> given;
    if (given.insert(warning).second) std::cerr << "warning: " << qPrintable(warning) << '\n' << std::flush;
}

// What the app found of its display moves the time figures more than most changes to the app do. The readings are
// taken out, and each fault is told once, with what it did to the figures where it was measured.
void noteDisplay(Readings& readings) {
    const auto fact = [&readings](const QString& name) {
        auto taken = readings.extract(name);
        return taken && !taken.mapped().empty() ? std::optional(taken.mapped().back()) : std::nullopt;
    };
    if (fact("shared-buffer") == 0) {
        warnOnce(
            "the window's buffer is not shared with the display (no MIT-SHM, or QT_XCB_NO_MITSHM is set): each frame "
            "also sends its pixels through the socket, which makes the frame ratios two and a half to three times as "
            "large");
    }
    if (const auto depth = fact("display-depth"); depth && *depth != kDepth) {
        warnOnce(QString("the display's depth is %1, not %2: each frame converts its pixels, which makes the frame "
                         "ratios more than twice as large")
                     .arg(*depth)
                     .arg(kDepth));
    }
    if (fact("roboto") == 0) {
        warnOnce(
            "Roboto is not installed (fonts-roboto-unhinted): the texts are in another font, which makes "
            "scroll_p99_vs_direct about a third larger");
    }
}

// TOLLUNDRA_BENCH_WRAPPER, such as "valgrind --tool=callgrind", runs each measured program under that command, which
// may take as long as it needs. Double quotes keep an argument with spaces together.
void runProgram(const QString& name, const QStringList& arguments, Readings& readings) {
    const QString path = QCoreApplication::applicationDirPath() + '/' + name;
    const QStringList wrapper = QProcess::splitCommand(qEnvironmentVariable("TOLLUNDRA_BENCH_WRAPPER"));
    const int patienceMs = wrapper.isEmpty() ? kPatienceMs : -1;
    QProcess program;
    program.setProcessChannelMode(wrapper.isEmpty() ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    if (wrapper.isEmpty()) {
        program.start(path, arguments);
    } else {
        program.start(wrapper.first(), wrapper.mid(1) + QStringList(path) + arguments);
    }
    program.waitForReadyRead(patienceMs);
    readings["start"].push_back(static_cast<double>(sinceLaunch.nsecsElapsed()) / 1e6);

    if (!program.waitForFinished(patienceMs) || program.exitStatus() != QProcess::NormalExit ||
        program.exitCode() != 0) {
        // Under a wrapper, what the program said has gone to the bench's own error output already.
        const QString said = wrapper.isEmpty() ? QString::fromLocal8Bit(program.readAllStandardError()) : "see above";
        throw std::runtime_error((name + ' ' + arguments.value(0) + " failed: " + said).toStdString());
    }
    while (program.canReadLine()) {
        const QByteArrayList words = program.readLine().trimmed().split(' ');
        readings[words.first()].push_back(words.last().toDouble());
    }
    noteDisplay(readings);
}

}  // namespace

void runEmptyWindow(Readings& readings) { runProgram("tollundra-bench-empty", {}, readings); }

Device::Device(Community& community) : site_(community.site()) { community.addDevice(folder_.path()); }

void Device::run(const QString& scenario, Readings& readings) const {
    runProgram("tollundra-bench-app", {scenario, "--site", site_, "--data-dir", folder_.path()}, readings);
}

Readings Device::run(const QString& scenario) const {
    Readings readings;
    run(scenario, readings);
    return readings;
}

}  // namespace tollundra::bench
