#pragma once
// Loading of the window icon and the header logo. Every image is read with
// its format named, so no image plug-in is loaded just to probe a file, and
// each is decoded at the size the display needs: the logo from the drawing
// made for the nearest display scale (logo.png, logo@1.5x.png, logo@2x.png)
// while logo.png is the drawing the larger files were made from, else from
// logo.png at every scale; the icon's sizes only when the window system asks
// for them.

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace kelvara::ui {

// One image of an .ico file whose images are stored as PNG files.
struct IcoEntry {
    QSize size;
    QByteArray png;
};

// The images of an .ico file, when every one of them is a PNG file (as
// tools/make_assets writes them); none when the data is no such file.
[[nodiscard]] std::optional<std::vector<IcoEntry>> parse_png_ico(const QByteArray& data);

// The icon in the .ico file at path, with every size the file holds. A file
// of PNG images is read once and each size decoded when it is asked for;
// any other icon file is read with the toolkit's icon reader. Null when the
// file holds no icon.
[[nodiscard]] QIcon load_ico(const QString& path);

// The file drawn for a display scale: "logo.png" at 1, "logo@1.5x.png",
// "logo@2x.png".
[[nodiscard]] QString scaled_variant(const QString& path, double scale);

// The SHA-256 (lower-case hex) of the logo.png the program ships, which
// tools/make_assets draws together with logo@1.5x.png and logo@2x.png:
// recorded by the build from assets/logo.png. It ties the larger files to the
// content of logo.png, not to file times, which installers and copies reset.
[[nodiscard]] QByteArray shipped_logo_sha256();

// The PNG image at path, shown at size (logical pixels) on a display of the
// given device pixel ratio, converted to RGBA and brought to exactly
// size x ratio device pixels. It is taken from the finest drawing that the
// ratio needs (the variant of the smallest scale at or above it that reads,
// else the largest that reads) only while the file at path has the SHA-256
// drawn_from (hex), the drawing the variants were made from; a file at path
// with other content is another drawing, and it is the one scaled at every
// ratio. At ratio 1 that is path scaled to size. error receives the file's
// or the reader's text when path does not read.
[[nodiscard]] QPixmap load_scaled_png(const QString& path, QSize size, double ratio,
                                      const QByteArray& drawn_from, QString* error = nullptr);

}  // namespace kelvara::ui
