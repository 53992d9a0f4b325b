#include "links.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace kelvara::ui {

void open_in_system(const QString& url) { (void)QDesktopServices::openUrl(QUrl(url)); }

}  // namespace kelvara::ui
