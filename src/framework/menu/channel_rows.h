// The rows of the channel menu. They are right-aligned, since the screen covers their left end.
#pragma once

#include "framework/menu/channel_choice.h"
#include "framework/pictures/picture_source.h"
#include "framework/widgets/table_row.h"
#include "platform/display/text.h"

namespace tollundra::menu {

// Over a list of channels it offers to select or deselect them all.
class ChannelHeaderRow : public TableRow {
public:
    ChannelHeaderRow(QString label, ChannelChoice& choice, std::span<VideoChannel> channels = {});

private:
    void render(RowView& view) override;
    Text& addLink(RowView& view, const QString& label, double right, bool checks);

    QString label_;
    ChannelChoice& choice_;
    std::span<VideoChannel> channels_;
};

// A row that is white and bold while it is chosen, and flashes when it is tapped.
class ChoiceRow : public TableRow {
public:
    // Brings the drawn rows in line with the choice.
    static void restyleAll(const TableView& table);

protected:
    ChoiceRow(ChannelChoice& choice, QColor flash);

    ChannelChoice& choice() const { return choice_; }
    void addText(RowView& view, const QString& text, double size, At at);

    virtual bool isChosen() const = 0;
    virtual void choose() = 0;

private:
    void onEvent(RowEvent event) override;
    void restyle() const;

    ChannelChoice& choice_;
    QColor flash_;
    std::vector<Ref<Text>> texts_;
};

class CategoryRow : public ChoiceRow {
public:
    CategoryRow(ChannelChoice& choice, VideoCategory category, Callback<void()> closeMenu);

private:
    void render(RowView& view) override;
    bool isChosen() const override { return choice().section() == category_.section; }
    void choose() override;

    VideoCategory category_;
    Callback<void()> closeMenu_;
};

class ChannelRow : public ChoiceRow {
public:
    ChannelRow(ChannelChoice& choice, VideoChannel& channel);

private:
    void render(RowView& view) override;
    bool isChosen() const override { return channel_.checked; }
    void choose() override { choice().toggle(channel_); }

    VideoChannel& channel_;
    PictureSource picture_;
};

}  // namespace tollundra::menu
