#include "ui/links.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace kelvara::ui {

void open_in_system(const QString& url) { (void)QDesktopServices::openUrl(QUrl(url)); }

QString without_https(QString website) { return website.remove(QStringLiteral("https://")); }

}  // namespace kelvara::ui
