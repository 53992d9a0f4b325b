#pragma once
// The language the window side speaks: the first of the user's display
// languages that the program ships a translation for, else English (the
// source texts). Its catalogues, the program's and the toolkit's own (the
// standard buttons and dialogs), come from the program's resources; a
// right-to-left translation mirrors the layout (its QT_LAYOUT_DIRECTION).
// Chosen once, after the hand-over to a running start and before any window.

#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

namespace kelvara::ui {

// The translations the program ships, as the catalogues name them ("pt_BR").
[[nodiscard]] QStringList shipped_languages();

// The shipped language for the first of ui_languages (BCP 47 tags as
// QLocale::uiLanguages gives them, "de-AT", "zh-Hans-CN") that English or a
// shipped language serves: the exact language and region ("pt-BR"), else the
// language alone in any region ("de-AT" -> "de", "pt-PT" -> "pt_BR"); Chinese
// in traditional script is not served by the simplified translation. Empty
// for English, the first language served, or when none is.
[[nodiscard]] QString choose_language(const QStringList& ui_languages, const QStringList& shipped);

// The catalogues of one language installed into the application for the
// object's lifetime (the program keeps its own until the process ends). An
// empty or unknown language installs none: English.
class Translation {
  public:
    explicit Translation(const QString& language);
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // The language whose catalogues are installed; empty for English.
    [[nodiscard]] const QString& language() const { return _language; }

  private:
    QString _language;
    std::unique_ptr<QTranslator> _program;
    std::unique_ptr<QTranslator> _toolkit;
};

// Installs the language of the user's display languages (QLocale::system),
// for the rest of the process; a translation says in the log which one it is.
void use_display_language();

}  // namespace kelvara::ui
