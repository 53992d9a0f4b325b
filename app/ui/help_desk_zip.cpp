#include "ui/help_desk_zip.hpp"

#include <private/qzipwriter_p.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include "desk/help_desk_report.hpp"

namespace kelvara::ui {
namespace {

QByteArray without_secret(QByteArray content, std::string_view secret) {
    if (!secret.empty()) {
        content.replace(QByteArray(secret.data(), static_cast<qsizetype>(secret.size())),
                        QByteArray(REDACTED));
    }
    return content;
}

}  // namespace

Result<> write_help_desk_report(const QString& zip_path, const std::string& summary,
                                const std::vector<std::filesystem::path>& logs,
                                std::string_view secret) {
    // The ZIP is made in memory (the log and its backups are 2 MiB at most)
    // and then saved at once: the writer closes its device when done, which
    // a QSaveFile does not allow.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QZipWriter zip(&buffer);
        zip.setCompressionPolicy(QZipWriter::AutoCompress);
        zip.addFile(QString::fromUtf8(desk::SUMMARY_FILE_NAME.data(),
                                      static_cast<qsizetype>(desk::SUMMARY_FILE_NAME.size())),
                    without_secret(QByteArray::fromStdString(summary), secret));
        for (const std::filesystem::path& log : logs) {
            QFile in(QString::fromStdU16String(log.u16string()));
            // A backup rotated away meanwhile is simply not in the report.
            if (!in.open(QIODevice::ReadOnly)) continue;
            zip.addFile(
                QStringLiteral("logs/") + QString::fromStdU16String(log.filename().u16string()),
                without_secret(in.readAll(), secret));
        }
        zip.close();
        if (zip.status() != QZipWriter::NoError) {
            return failure("cannot write " + zip_path.toStdString() + ": the ZIP writer failed");
        }
    }
    QSaveFile file(zip_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(buffer.data()) != buffer.data().size() ||
        !file.commit()) {
        return failure("cannot write " + zip_path.toStdString() + ": " +
                       file.errorString().toStdString());
    }
    return {};
}

}  // namespace kelvara::ui
