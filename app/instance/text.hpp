#pragma once
// The one conversion of the program's UTF-8 texts (settings, theme names,
// messages) into Qt's strings.

#include <QString>
#include <string_view>

// In the project's own namespace: the widgets use it as much as the entry.
namespace kelvara {

[[nodiscard]] inline QString to_qstring(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace kelvara
