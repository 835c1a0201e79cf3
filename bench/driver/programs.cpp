#include "driver/programs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace tollundra::bench {
namespace {

constexpr int kPatienceMs = 300'000;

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
