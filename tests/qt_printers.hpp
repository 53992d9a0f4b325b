#pragma once
// Readable failure messages for the Qt value types the widget and end-to-end
// tests compare.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}
// "#rrggbb", or "#aarrggbb" for a colour that is not opaque.
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString();
}
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// Its size, format and ratio: the pixels themselves say nothing in a line.
inline void PrintTo(const QImage& i, std::ostream* os) {
    *os << "image " << i.width() << "x" << i.height() << " format " << i.format() << " ratio "
        << i.devicePixelRatio();
}
