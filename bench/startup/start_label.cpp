// A reference of the start-up benchmark: the bare window with one label in
// the program's fonts (the family list and pixel size of theme::font), so
// that text, and finding its font, is part of the reference. Like the bare
// window it runs until the benchmark's plug-in ends it after the first frame.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "ui/theme.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1020, 720);
    auto* label = new QLabel(QStringLiteral("Kelvara Outlook"), &window);
    label->setFont(kelvara::theme::font(kelvara::theme::FONT_BODY));
    window.setCentralWidget(label);
    window.show();
    return QApplication::exec();
}
