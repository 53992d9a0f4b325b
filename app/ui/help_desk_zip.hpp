#pragma once
// The help desk's report as one ZIP file: the summary (help_desk_report.hpp)
// as summary.txt and the log with its backups under logs/. It is written
// with Qt's own ZIP writer (QZipWriter, the one Qt's document formats use),
// in memory and then through a QSaveFile, so that a report that could not be written whole
// leaves no file behind. A secret (the trust lookup's key) is cut out of
// every file it would hold, should one ever have been logged.

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"

namespace kelvara::ui {

inline constexpr char REDACTED[] = "[removed]";

// Writes the report to zip_path; nothing is left there on a failure.
[[nodiscard]] Result<> write_help_desk_report(const QString& zip_path, const std::string& summary,
                                              const std::vector<std::filesystem::path>& logs,
                                              std::string_view secret);

}  // namespace kelvara::ui
