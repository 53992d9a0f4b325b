// Draws the program's two images in the theme colours and writes them into
// the given folder (normally the source tree's assets/):
//   logo.png     the header wordmark, 160 x 60, transparent background, and
//                the same drawing for 150 % and 200 % displays: logo@1.5x.png
//                (240 x 90) and logo@2x.png (320 x 120)
//   kvicon.ico   the window icon, PNG-compressed entries of 16, 20, 24, 32,
//                40, 48, 64 and 256 px (the sizes Windows asks for at 100 to
//                200 % and in Explorer)
// Usage: make_assets ASSETS_FOLDER   (runs on the offscreen platform)

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "ui/theme.hpp"

namespace {

namespace theme = kelvara::theme;

QColor colour(std::string_view name) {
    return QColor(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

QFont font_of(std::string_view family, double pixels, bool bold) {
    QFont f(QString::fromLatin1(family.data(), static_cast<qsizetype>(family.size())));
    f.setPixelSize(static_cast<int>(pixels));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The badge: an indigo rounded square with a white "K" and, from 32 px up,
// a coral arc with an arrow head: the restart.
void draw_badge(QPainter& p, const QRectF& box) {
    const double s = box.width();
    p.setPen(Qt::NoPen);
    p.setBrush(colour(theme::BRAND_INDIGO));
    p.drawRoundedRect(box, s * 0.22, s * 0.22);

    p.setPen(colour(theme::TEXT_ON_PRIMARY));
    p.setFont(font_of(theme::FONT_FAMILY_BLACK, s * 0.66, true));
    QRectF letter = box;
    if (s >= 32) letter.translate(-s * 0.06, 0);
    p.drawText(letter, Qt::AlignCenter, QStringLiteral("K"));

    if (s < 32) return;
    const double r = s * 0.17;
    const QPointF centre(box.right() - s * 0.23, box.bottom() - s * 0.23);
    // An indigo halo keeps the arc off the letter.
    p.setPen(Qt::NoPen);
    p.setBrush(colour(theme::BRAND_INDIGO));
    p.drawEllipse(centre, r + s * 0.09, r + s * 0.09);
    QPen arc(colour(theme::BRAND_CORAL), s * 0.075, Qt::SolidLine, Qt::RoundCap);
    p.setPen(arc);
    p.setBrush(Qt::NoBrush);
    const QRectF ring(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    p.drawArc(ring, 100 * 16, 290 * 16);
    // Arrow head at the arc's open end (the top).
    QPainterPath head;
    const QPointF tip(centre.x() + r * 0.05, centre.y() - r);
    head.moveTo(tip + QPointF(s * 0.09, 0));
    head.lineTo(tip + QPointF(-s * 0.03, -s * 0.08));
    head.lineTo(tip + QPointF(-s * 0.03, s * 0.08));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour(theme::BRAND_CORAL));
    p.drawPath(head);
}

QImage draw_icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double inset = size >= 48 ? size * 0.04 : 0.0;
    draw_badge(p, QRectF(inset, inset, size - 2 * inset, size - 2 * inset));
    return image;
}

// The logo drawn for a display of the given scale: every coordinate is in
// the 160 x 60 logo's pixels, so each scale shows the same drawing, only
// finer.
QImage draw_logo(double scale) {
    QImage image(qRound(160 * scale), qRound(60 * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    draw_badge(p, QRectF(2, 6, 48, 48));

    p.setPen(colour(theme::BRAND_RED));
    p.setFont(font_of(theme::FONT_FAMILY_BLACK, 23, true));
    p.drawText(QRectF(58, 6, 102, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kelvara"));

    QFont small = font_of(theme::FONT_FAMILY_DISPLAY, 11, true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
    p.setFont(small);
    p.setPen(colour(theme::BRAND_NAVY));
    p.drawText(QRectF(59, 35, 101, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("OUTLOOK"));
    return image;
}

QByteArray png_bytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void put16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// An ICO container: the directory, then each image as a complete PNG file.
QByteArray ico_bytes(const std::vector<QImage>& images) {
    std::vector<QByteArray> pngs;
    for (const QImage& image : images) pngs.push_back(png_bytes(image));

    QByteArray out;
    put16(out, 0);  // reserved
    put16(out, 1);  // type: icon
    put16(out, static_cast<std::uint16_t>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int w = images[i].width();
        const int h = images[i].height();
        out.append(static_cast<char>(w >= 256 ? 0 : w));  // 0 means 256
        out.append(static_cast<char>(h >= 256 ? 0 : h));
        out.append('\0');  // no palette
        out.append('\0');  // reserved
        put16(out, 1);     // colour planes
        put16(out, 32);    // bits per pixel
        put32(out, static_cast<std::uint32_t>(pngs[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(pngs[i].size());
    }
    for (const QByteArray& png : pngs) out.append(png);
    return out;
}

bool write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    std::printf("%s %s (%lld bytes)\n", ok ? "wrote" : "FAILED", qPrintable(path),
                static_cast<long long>(bytes.size()));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets ASSETS_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QGuiApplication app(qt_argc, argv);

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) return 1;
    bool ok = true;
    const std::pair<const char*, double> logos[] = {
        {"logo.png", 1.0}, {"logo@1.5x.png", 1.5}, {"logo@2x.png", 2.0}};
    for (const auto& [name, scale] : logos) {
        ok = write_file(folder.filePath(QLatin1String(name)), png_bytes(draw_logo(scale))) && ok;
    }
    std::vector<QImage> icons;
    for (int size : {16, 20, 24, 32, 40, 48, 64, 256}) icons.push_back(draw_icon(size));
    ok = write_file(folder.filePath(QStringLiteral("kvicon.ico")), ico_bytes(icons)) && ok;
    return ok ? 0 : 1;
}
