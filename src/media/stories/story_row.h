// A news item or a version of the game in its list: a wide picture, a title line, a date and a few paragraphs.
#pragma once

#include "framework/pictures/picture_source.h"
#include "framework/widgets/table_view.h"

namespace tollundra::media {

struct Story {
    struct Picture {
        QString cacheName;
        QString sitePath;
    };
    struct Tag {
        QString text;
        QColor color;
    };

    std::optional<Picture> picture;
    QString title;
    std::optional<Tag> tag;
    QString date;
    QString text;
    std::optional<QString> link;
};

// What differs between the lists of stories.
struct StoryStyle {
    QString firstHeading = "Most recent";
    QString laterHeading;
    double headingHeight = 0;
    double headingGap = 0;  // Between a heading and the story under it.

    double frameHeight = 0;  // Of a row without its picture and text.
    double titleGap = 0;     // Between the picture and the title.
    QColor textColor;
    QString pageTitle;    // Of the overlay that "Read more" opens.
    QString withoutLink;  // Stands in place of "Read more".
};

// The non-empty lines of a text.
QStringList paragraphsOf(QString text);

class StoryRow : public TableRow {
public:
    StoryRow(Story story, StoryStyle style);

private:
    void render(RowView& view) override;
    void drawPicture(RowView& view);
    // Returns its foot.
    double drawTitleLine(RowView& view, double top) const;
    DisplayObject& drawLink(RowView& view, double centerY) const;

    Story story_;
    StoryStyle style_;
    std::optional<PictureSource> picture_;
    bool isFirstRender_ = true;  // Until the picture has been shown.
};

// Appends the story, under a heading if it is the list's first or second.
void appendStory(TableView& table, Story story, const StoryStyle& style);

}  // namespace tollundra::media
