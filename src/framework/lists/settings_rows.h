// The rows of settings and menu lists: a heading, a label that is chosen, and a label with a switch.
#pragma once

#include "framework/lists/row_highlight.h"

namespace tollundra {

// Start from one of the two below and change what differs.
struct RowLook {
    double height = 40;
    QColor ground = kTransparent;
    QColor pressedGround = gray(217);
    double gap = 0;  // The ground ends this far above the row's foot.
    QColor separator = kTransparent;
    double separatorLeft = 0;

    Font font = Font::light(15);
    QColor textColor = kWhite;
    double textLeft = 20;
    double textWidth = 0;  // The label wraps at this width, if there is one.
    double rightMargin = 13;
    double switchScale = 0.9;
};

// White on the screen's background.
inline constexpr RowLook kClearRowLook{.separator = white(20)};
// Dark on a near-white band.
inline constexpr RowLook kLightRowLook{
    .ground = gray(245), .separator = black(30), .font = Font::light(12), .textColor = gray(60)};

struct RowIcon {
    QString image;
    QSizeF size;
};

inline const RowIcon kWhiteArrow{"rightarrow-over.png", {7, 13}};
inline const RowIcon kGrayArrow{"rightarrow.png", {7, 13}};

class LabelRow : public TableRow {
public:
    const QString& label() const { return label_; }

protected:
    LabelRow(QString label, const RowLook& look, bool isCategory = false);

    const RowLook& look() const { return look_; }
    void render(RowView& view) override;
    void setTextColor(QColor color) { look_.textColor = color; }

private:
    QString label_;
    RowLook look_;
};

class HeadingRow : public LabelRow {
public:
    enum class Sticks { No, Yes };

    HeadingRow(QString label, const RowLook& look, Sticks sticks = Sticks::No)
        : LabelRow(std::move(label), look, sticks == Sticks::Yes) {}
};

struct MenuItem {
    QString label;
    std::optional<RowIcon> icon;       // Centred in the room to the left of the label.
    std::optional<RowIcon> accessory;  // At the right end: an arrow or a check mark.
    Callback<bool()> isAvailable;      // When given, it is asked at every touch, and a no ignores that touch.
    Callback<void()> onChosen;
};

// Lights up under the finger, and stays lit for a moment once it is chosen.
class MenuRow : public LabelRow {
public:
    MenuRow(MenuItem item, const RowLook& look);

    void setAccessory(std::optional<RowIcon> accessory);

protected:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;

private:
    void drawAccessory(RowView& view);

    MenuItem item_;
    RowHighlight highlight_;
    Ref<DisplayObject> accessory_;
};

class SwitchRow : public LabelRow {
public:
    // While the state is unknown, a spinner stands in for the switch.
    SwitchRow(QString label, const RowLook& look, std::optional<bool> state, Callback<void(bool on)> onChanged);

    // Reports nothing.
    void setState(std::optional<bool> state);
    // Greys the row out; a tap on it only calls back.
    void disable(Callback<void()> onTapped);

private:
    void render(RowView& view) override;

    std::optional<bool> state_;
    Callback<void(bool)> onChanged_;
    std::optional<Callback<void()>> whileDisabled_;
};

}  // namespace tollundra
