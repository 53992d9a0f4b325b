#include "ui/images.hpp"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace kelvara::ui {
namespace {

constexpr char PNG_SIGNATURE[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype PNG_SIGNATURE_SIZE = 8;
constexpr qsizetype ICO_HEADER = 6;
constexpr qsizetype ICO_ENTRY = 16;

// A reader of PNG alone: with the format named and detection off, the
// toolkit takes its built-in PNG reader without loading every image plug-in
// to ask whether it would rather read the file.
QImage read_png(QImageReader& reader) {
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

std::uint32_t le(const QByteArray& data, qsizetype at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<std::uint8_t>(data[at + i]);
    }
    return v;
}

// The sizes of a PNG .ico file, each decoded with the built-in PNG reader
// the first time it is asked for; every mode and state shows the same image.
class PngIcoEngine final : public QIconEngine {
  public:
    explicit PngIcoEngine(const std::vector<IcoEntry>& entries) {
        for (const IcoEntry& e : entries) entries_.push_back({e, QPixmap()});
        std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.ico.size.width() < b.ico.size.width();
        });
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (size.isEmpty() || entries_.empty()) return {};
        // The smallest image at least as large as asked, else the largest.
        const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
            return e.ico.size.width() >= size.width() && e.ico.size.height() >= size.height();
        });
        Entry& entry = it != entries_.end() ? *it : entries_.back();
        if (entry.decoded.isNull()) {
            QBuffer buffer(&entry.ico.png);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            entry.decoded = QPixmap::fromImage(read_png(reader));
        }
        if (entry.decoded.isNull() || entry.decoded.size() == size) return entry.decoded;
        return entry.decoded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
        QPixmap pm = pixmap(rect.size() * ratio, mode, state);
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, pm);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Entry& e : entries_) sizes.append(e.ico.size);
        return sizes;
    }

    bool isNull() override { return entries_.empty(); }
    QString key() const override { return QStringLiteral("kelvara_png_ico"); }
    QIconEngine* clone() const override { return new PngIcoEngine(*this); }

  private:
    struct Entry {
        IcoEntry ico;
        QPixmap decoded;  // null until first asked for
    };
    std::vector<Entry> entries_;
};

std::optional<QImage> read_png_from(QImageReader& reader, QString* error) {
    QImage image = read_png(reader);
    if (image.isNull()) {
        if (error != nullptr) *error = reader.errorString();
        return std::nullopt;
    }
    return image;
}

std::optional<QImage> read_png_file(const QString& path, QString* error) {
    QImageReader reader(path);
    return read_png_from(reader, error);
}

}  // namespace

std::optional<std::vector<IcoEntry>> parse_png_ico(const QByteArray& data) {
    if (data.size() < ICO_HEADER || le(data, 0, 2) != 0 || le(data, 2, 2) != 1) return std::nullopt;
    const qsizetype count = le(data, 4, 2);
    if (count == 0 || data.size() < ICO_HEADER + count * ICO_ENTRY) return std::nullopt;
    std::vector<IcoEntry> entries;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = ICO_HEADER + i * ICO_ENTRY;
        const int w = static_cast<std::uint8_t>(data[at]);
        const int h = static_cast<std::uint8_t>(data[at + 1]);
        const qsizetype length = le(data, at + 8, 4);
        const qsizetype offset = le(data, at + 12, 4);
        if (length < PNG_SIGNATURE_SIZE || offset > data.size() || length > data.size() - offset) {
            return std::nullopt;
        }
        if (data.mid(offset, PNG_SIGNATURE_SIZE) != QByteArray(PNG_SIGNATURE, PNG_SIGNATURE_SIZE)) {
            return std::nullopt;
        }
        entries.push_back({QSize(w == 0 ? 256 : w, h == 0 ? 256 : h), data.mid(offset, length)});
    }
    return entries;
}

QIcon load_ico(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    if (auto entries = parse_png_ico(file.readAll())) return QIcon(new PngIcoEngine(*entries));
    file.close();
    QIcon icon;
    QImageReader reader(path, "ico");
    for (int i = 0, n = reader.imageCount(); i < n && reader.jumpToImage(i); ++i) {
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QString scaled_variant(const QString& path, double scale) {
    if (scale == 1.0) return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const qsizetype cut = dot > slash ? dot : path.size();
    return path.left(cut) + QLatin1Char('@') + QString::number(scale) + QLatin1Char('x') +
           path.mid(cut);
}

QByteArray shipped_logo_sha256() { return QByteArrayLiteral(KELVARA_SHIPPED_LOGO_SHA256); }

QPixmap load_scaled_png(const QString& path, QSize size, double ratio, const QByteArray& drawn_from,
                        QString* error) {
    constexpr double SCALES[] = {1.0, 1.5, 2.0};
    // The finest drawing the ratio needs first, then the coarser ones.
    std::vector<double> order;
    for (double s : SCALES) {
        if (s >= ratio) order.push_back(s);
    }
    std::sort(order.begin(), order.end());
    for (auto it = std::rbegin(SCALES); it != std::rend(SCALES); ++it) {
        if (*it < ratio) order.push_back(*it);
    }
    // The base file is read once: its digest says whether the variants are
    // its own drawings, and it is decoded from the same bytes when they are not.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error != nullptr) *error = file.errorString();
        return {};
    }
    QByteArray base = file.readAll();
    file.close();
    std::optional<QImage> image;
    if (order.front() != 1.0 &&
        QCryptographicHash::hash(base, QCryptographicHash::Sha256).toHex() == drawn_from) {
        for (double s : order) {
            if (s == 1.0) break;  // the base file last, so that its error is the one reported
            image = read_png_file(scaled_variant(path, s), nullptr);
            if (image) break;
        }
    }
    if (!image) {
        QBuffer buffer(&base);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        image = read_png_from(reader, error);
    }
    if (!image) return {};
    image->convertTo(QImage::Format_RGBA8888);
    const QSize device(qRound(size.width() * ratio), qRound(size.height() * ratio));
    if (image->size() != device) {
        *image = image->scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(*image));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace kelvara::ui
