// Plain text on the display list. Nothing in it is ever read as markup.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "platform/display/color.h"
#include "platform/display/font.h"
#include "platform/display/leaf.h"

class QTextLayout;

namespace tollundra {

enum class Align { Left, Center, Right };

// With a width the text wraps; with a height too, the lines that do not fit are cut. 0 means as large as the text.
struct TextBox {
    double width = 0;
    double height = 0;
    Align align = Align::Left;
};

// The size that a Text made of the same arguments has.
QSizeF measureText(const QString& text, Font font, TextBox box = {});

// The text, cut and ended with "…" where it is wider than `width` on one line.
QString elideText(const QString& text, Font font, double width);

// Starts with its top-left corner on (0, 0).
class Text : public Leaf {
public:
    Text(QString text, Font font, QColor color = kWhite, TextBox box = {});
    ~Text() override;

    const QString& text() const { return text_; }
    void setText(QString text);
    QColor color() const { return color_; }
    void setColor(QColor color);
    Font font() const { return font_; }
    void setFont(Font font);
    int lineCount() const;

    // Scales the text down, never up, until it is no wider than `maxWidth`.
    void shrinkToFit(double maxWidth);

    void paint(QPainter& painter, const QTransform& toDevice) const override;
    double overhang() const override { return font_.size / 4; }
    bool paintsNothing() const override { return text_.isEmpty(); }

private:
    void layOut();
    void drawLines(QPainter& painter) const;
    void rasterize(QSizeF scale) const;

    QString text_;
    Font font_;
    QColor color_;
    TextBox box_;
    std::unique_ptr<QTextLayout> layout_;

    mutable std::optional<QImage> raster_;  // Empty when the text leaves no ink at its scale.
    mutable QSizeF rasterScale_;
};

}  // namespace tollundra
