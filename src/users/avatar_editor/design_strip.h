// The band of avatars to start from: the built-in ones, then the user's saved designs, which it keeps on file.
#pragma once

#include <QStringList>

#include "framework/widgets/scroll_view.h"

namespace tollundra::users {

class DesignStrip : public Group {
public:
    static constexpr double kHeight = 66;

    // A long press on a saved design calls `onDeleteMode`, and from then on designs are deleted, not chosen.
    DesignStrip(double top, double width, Callback<void(const QString& code)> onChosen, Callback<void()> onDeleteMode);

    // A preview flies from that point of the screen to the strip's end, and stays there.
    void save(const QString& code, QPointF from);
    void endDeleteMode();

private:
    struct Design {
        qsizetype avatarsIndex = 0;  // In the file, which may hold damaged entries that the strip leaves out.
        Ref<Group> item;
        Ref<Group> picture;
        Ref<Group> cross;
    };

    void addDesign(qsizetype avatarsIndex);
    void choose(const QString& code) const;
    void beginDeleteMode();
    void confirmDeletion(Group& item);
    void deleteDesign(Group& item);
    // Makes these the saved designs, or tells the user that it cannot.
    bool store(const QStringList& codes);
    double centerOfDesign(size_t position) const;
    double fitTo(size_t designCount) const;

    Callback<void(const QString&)> onChosen_;
    Callback<void()> onDeleteMode_;
    ScrollView& band_;
    Rect& extent_;
    size_t builtInCount_ = 0;
    QStringList saved_;
    std::vector<Design> designs_;
    bool isDeleting_ = false;
    Handle longPress_;
};

}  // namespace tollundra::users
