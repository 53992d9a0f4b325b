// Renders the How-to-Use dialog's three tabs, at the dialog's opening size and
// at its minimum size, into PNG files for a visual check of the layout; a
// last, shorter render below the minimum shows a tab that scrolls;
// help_3_link_focus.png shows the keyboard ring of the Support tab's e-mail link.
// Usage: help_screenshots OUTPUT_FOLDER
// With KELVARA_HIGH_CONTRAST set, the dialog is shown in that contrast theme,
// as the main window would set it up; with KELVARA_LANGUAGE set (de, ja,
// ar, ...), in that shipped language.

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "ui/help_dialog.hpp"
#include "ui/language.hpp"
#include "ui/main_window.hpp"
#include "ui/theme.hpp"

namespace {

// Runs the event loop for ms milliseconds, so that timers and layout settle.
void wait_ms(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: help_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    const kelvara::ui::Translation translation(qEnvironmentVariable("KELVARA_LANGUAGE"));
    if (!qEnvironmentVariableIsEmpty("KELVARA_HIGH_CONTRAST"))
        kelvara::ui::use_program_appearance();
    // A plain window stands in for the main window.
    QWidget master;
    master.setObjectName(QStringLiteral("master"));
    master.setAttribute(Qt::WA_StyledBackground);
    master.setStyleSheet(kelvara::theme::style_sheet(
        QStringLiteral("QWidget#master { background: {SURFACE_CARD}; }")));
    master.setGeometry(100, 100, 1020, 720);
    master.show();

    // As the main window opens it: the guides end in the link to the next steps.
    QPointer<kelvara::ui::HelpDialog> dialog = new kelvara::ui::HelpDialog(
        &master, [](const QString&) {}, {}, Qt::OtherFocusReason, [](Qt::FocusReason) {});
    wait_ms(100);
    auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("help_tabs"));

    struct Size {
        const char* name;
        QSize size;
    };
    const Size sizes[] = {{"default", dialog->size()},
                          {"minimum", dialog->minimumSize()},
                          {"short", QSize(680, 420)}};
    int failures = 0;
    for (const Size& s : sizes) {
        dialog->setMinimumSize(dialog->minimumSize().boundedTo(s.size));
        dialog->resize(s.size);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            wait_ms(50);
            const QString file = out.filePath(
                QStringLiteral("help_%1_%2.png").arg(i + 1).arg(QLatin1String(s.name)));
            if (!dialog->grab().save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                ++failures;
            } else {
                std::printf("%s\n", qPrintable(file));
            }
        }
    }
    // The Support tab with the keyboard focus on the e-mail link: its ring.
    dialog->setMinimumSize(680, 560);
    dialog->resize(760, 600);
    tabs->setCurrentIndex(2);
    wait_ms(50);
    dialog->activateWindow();
    if (QWidget* email =
            tabs->currentWidget()->findChild<QWidget*>(QStringLiteral("contact_value"))) {
        email->setFocus(Qt::TabFocusReason);
        wait_ms(50);
    }
    const QString focus_file = out.filePath(QStringLiteral("help_3_link_focus.png"));
    if (!dialog->grab().save(focus_file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(focus_file));
        ++failures;
    } else {
        std::printf("%s\n", qPrintable(focus_file));
    }
    dialog->close();
    return failures == 0 ? 0 : 1;
}
