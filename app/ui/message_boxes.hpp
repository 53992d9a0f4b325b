#pragma once
// The modal boxes the windows ask and tell through, as values that tests
// replace: what the windows' dependencies hold by default.

#include <QString>
#include <functional>

class QWidget;

namespace kelvara::ui {

enum class MessageKind { Info, Error };

// Shows a modal message box over parent and returns when it is dismissed.
using MessageFn = std::function<void(QWidget* parent, MessageKind kind, const QString& title,
                                     const QString& text)>;
// Shows a modal message box over parent with one more button beside OK;
// true when that button was pressed.
using MessageWithButtonFn =
    std::function<bool(QWidget* parent, MessageKind kind, const QString& title, const QString& text,
                       const QString& button)>;
// Asks a yes/no question over parent; true for yes.
using ConfirmFn =
    std::function<bool(QWidget* parent, const QString& title, const QString& question)>;

// QMessageBox::information or QMessageBox::critical.
void show_message_box(QWidget* parent, MessageKind kind, const QString& title, const QString& text);
// show_message_box with the button added; OK stays the default.
bool show_message_box_with_button(QWidget* parent, MessageKind kind, const QString& title,
                                  const QString& text, const QString& button);
// QMessageBox::question with Yes and Cancel, Cancel the default.
bool confirm_with_box(QWidget* parent, const QString& title, const QString& question);

}  // namespace kelvara::ui
