// Where time comes from: the system's clocks, or a test's hand.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <optional>

#include "platform/time/millis.h"

namespace tollundra {

class Ticker {
public:
    virtual ~Ticker() = default;

    virtual Millis elapsed() const = 0;
    virtual QDateTime wallTime() const = 0;

    // Asks for the first frame at or after `time`. An earlier wish that is still open stands.
    virtual void requestFrame(Millis time) = 0;

    void setFrameHandler(std::function<void()> handler) { runFrame_ = std::move(handler); }

protected:
    void runFrame() const { runFrame_(); }

private:
    std::function<void()> runFrame_;
};

// Frames on a fixed 60 Hz grid, from Qt's event loop. Sleeps while none is asked for.
class SystemTicker final : public Ticker {
public:
    SystemTicker();

    Millis elapsed() const override;
    QDateTime wallTime() const override { return QDateTime::currentDateTimeUtc(); }
    void requestFrame(Millis time) override;

private:
    QElapsedTimer sinceStart_;
    QTimer timer_;
    qint64 lastFrame_ = -1;
    std::optional<qint64> wantedFrame_;
};

// Time stands still until it is advanced.
class ManualTicker final : public Ticker {
public:
    Millis elapsed() const override { return static_cast<double>(frame_) * kFrameTime; }
    QDateTime wallTime() const override { return start_.addMSecs(qRound64(elapsed().count())); }
    void requestFrame(Millis time) override;

    void setWallTime(const QDateTime& time) { start_ = time.addMSecs(-qRound64(elapsed().count())); }

    // Like the real ticker, these run a frame only where one was asked for.
    void advanceFrames(int frames);
    void advance(Millis duration);

private:
    QDateTime start_ = QDateTime::currentDateTimeUtc();
    qint64 frame_ = 0;
    std::optional<qint64> wantedFrame_;
};

}  // namespace tollundra
