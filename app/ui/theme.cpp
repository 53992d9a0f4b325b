#include "theme.hpp"

#include <QFont>
#include <QString>

namespace kelvara::theme {

QFont font(const FontSpec& spec) {
    QFont f(QString::fromUtf8(spec.family.data(), static_cast<qsizetype>(spec.family.size())));
    f.setPixelSize(spec.size);
    f.setBold(spec.bold);
    return f;
}

QString qcolor(std::string_view colour) {
    return QString::fromLatin1(colour.data(), static_cast<qsizetype>(colour.size()));
}

}  // namespace kelvara::theme
