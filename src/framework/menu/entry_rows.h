// The rows of the side menu below the user's block: headers, and the entries under them.
#pragma once

#include "core/app_info.h"
#include "framework/menu/destinations.h"
#include "framework/widgets/table_row.h"
#include "platform/display/text.h"

namespace tollundra::menu {

// The headers and the search strip lighten the menu's ground by this.
inline constexpr QColor kBandColor = white(26);

class HeaderRow : public TableRow {
public:
    explicit HeaderRow(QString label);

private:
    void render(RowView& view) override;

    QString label_;
};

class EntryRow : public TableRow {
protected:
    EntryRow(QString label, File icon, bool isCurrent);

    void render(RowView& view) override;
    virtual void choose() = 0;

    Text& caption() const { return *caption_; }
    void setLit(bool lit) const { touchHighlight_->setVisible(lit); }

private:
    void onEvent(RowEvent event) override;

    QString label_;
    File icon_;
    bool isCurrent_;
    Ref<Text> caption_;
    Ref<DisplayObject> touchHighlight_;
};

struct Place {
    QString label;
    File icon;
    Destination destination;
};

// Leads to a screen of the app. It is highlighted when its label is the `category` of the screen that shows.
class PlaceRow : public EntryRow {
public:
    PlaceRow(const Place& place, const QString& category, Leave leave);

private:
    void choose() override { leave_(destination_); }

    Destination destination_;
    Leave leave_;
};

// Also tells how many reports wait.
class ReportsRow : public PlaceRow {
public:
    using PlaceRow::PlaceRow;

private:
    void render(RowView& view) override;
    void drawCount();

    bool isAnswered_ = false;
    std::optional<qint64> count_;
    Ref<DisplayObject> note_;
};

// Starts another app, or opens its store page when it is not installed.
class OutsideAppRow : public EntryRow {
public:
    explicit OutsideAppRow(const CompanionApp& app) : EntryRow(app.label, app.icon, false), app_(app) {}

private:
    void choose() override;

    CompanionApp app_;
};

}  // namespace tollundra::menu
