#include "ui/message_boxes.hpp"

#include <QMessageBox>
#include <QPushButton>

namespace kelvara::ui {

void show_message_box(QWidget* parent, MessageKind kind, const QString& title,
                      const QString& text) {
    if (kind == MessageKind::Info) {
        QMessageBox::information(parent, title, text);
    } else {
        QMessageBox::critical(parent, title, text);
    }
}

bool show_message_box_with_button(QWidget* parent, MessageKind kind, const QString& title,
                                  const QString& text, const QString& button) {
    QMessageBox box(kind == MessageKind::Info ? QMessageBox::Information : QMessageBox::Critical,
                    title, text, QMessageBox::Ok, parent);
    QPushButton* extra = box.addButton(button, QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    // Esc and the title bar's close button mean OK, as in a box of OK alone.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == extra;
}

bool confirm_with_box(QWidget* parent, const QString& title, const QString& question) {
    return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Yes;
}

}  // namespace kelvara::ui
