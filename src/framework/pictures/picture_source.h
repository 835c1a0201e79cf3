// A picture on the web and its cache file. It is downloaded at most once however often it is drawn, so it belongs in
// something that outlives the drawing: a table row rather than its view.
#pragma once

#include <QStringList>

#include "platform/files.h"
#include "platform/listeners.h"

namespace tollundra {

class PictureSource : public Lifetime {
public:
    // The addresses are tried in turn until one gives a picture. A file that is already there is taken as it is.
    PictureSource(File file, QStringList addresses) : file_(std::move(file)), addresses_(std::move(addresses)) {}

    const File& file() const { return file_; }
    bool hasImage() const { return state_ == State::Present; }
    // Whether there is nothing more to wait for: the picture is there, or could not be had.
    bool isSettled() const { return state_ == State::Present || state_ == State::Missing; }

    // Starts the download if one is needed. `onSettled` runs once: before this returns, if there is nothing to wait
    // for.
    void fetch(Callback<void()> onSettled = {});

private:
    enum class State { Untried, Downloading, Present, Missing };

    void tryNextAddress();

    File file_;
    QStringList addresses_;
    State state_ = State::Untried;
    std::vector<Callback<void()>> waiting_;
};

}  // namespace tollundra
