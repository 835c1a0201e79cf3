// Pictures on the display list, and reading them from files. Files are decoded by content, not by extension.
#pragma once

#include <QImage>

#include "platform/display/color.h"
#include "platform/display/leaf.h"
#include "platform/files.h"

namespace tollundra {

// The size in pixels. Empty for a file that is missing or does not decode, which are the same thing to the app.
std::optional<QSize> pictureSize(const File& file);
inline bool isPicture(const File& file) { return pictureSize(file).has_value(); }

// The whole picture, or a null image.
QImage readPicture(const File& file);

// Starts centred on (0, 0). An image whose file is missing keeps its size and shows nothing.
class Image : public SizedLeaf {
public:
    // Stretched to the given size. A shipped image comes from the variant that suits the screen.
    Image(File file, double width, double height);
    Image(const QString& assetName, double width, double height) : Image(File::asset(assetName), width, height) {}
    Image(const QImage& pixels, double width, double height);

    // At its natural size: one unit for each pixel (of the plain variant).
    explicit Image(const File& file);
    explicit Image(const QString& assetName) : Image(File::asset(assetName)) {}

    bool isLoaded() const { return !raster_.isNull(); }
    const File& file() const { return file_; }
    // Shows another file at the same size.
    void setFile(File file);
    void setAsset(const QString& name) { setFile(File::asset(name)); }

    // Multiplies every pixel by the colour.
    void setTint(QColor tint);
    void setGrayscale(bool grayscale);
    // Pixel art is magnified without smoothing.
    void setPixelArt(bool pixelArt);

    void paint(QPainter& painter, const QTransform& toDevice) const override;
    bool isOpaque() const override { return isLoaded() && !raster_.hasAlphaChannel() && tint_.alpha() == 255; }
    bool paintsNothing() const override { return !isLoaded(); }

protected:
    // A sheet of frames laid side by side, each shown at the given size.
    Image(File sheet, double width, double height, int frameCount);
    void showFrame(int index);

private:
    void reload();
    void rasterize(QSize frameSize) const;
    void prepareRaster(QSize wanted) const;
    QSize rasterFrameSize() const { return {raster_.width() / frameCount_, raster_.height()}; }

    File file_;
    QImage pixels_;  // Stands in for the file when the picture was given directly.
    QSize naturalSize_;
    int frameCount_ = 1;
    int frame_ = 0;
    QColor tint_ = kWhite;
    bool grayscale_ = false;
    bool pixelArt_ = false;

    mutable QImage raster_;
    mutable QSize firstPaintedSize_;
    mutable QSize lastPaintedSize_;
};

// A sheet's frames, played in a loop from the moment it is made.
class Sprite : public Image {
public:
    Sprite(File sheet, double frameWidth, double frameHeight, int frameCount, Millis period);
};

}  // namespace tollundra
