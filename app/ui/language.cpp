#include "ui/language.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include "log/logger.hpp"

namespace kelvara::ui {
namespace {

// The program's catalogues and the toolkit's, embedded as resources.
constexpr char CATALOGUE_FOLDER[] = ":/i18n";

// The translation of this text names the layout direction of its language
// ("LTR" or "RTL"), as the toolkit's own catalogues do.
[[maybe_unused]] constexpr const char* LAYOUT_DIRECTION =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// A catalogue's language suffix for a locale: "de", "pt_BR", "zh_CN".
QString with_region(const QLocale& locale) {
    return QLocale::languageToCode(locale.language()) + QLatin1Char('_') +
           QLocale::territoryToCode(locale.territory());
}

bool is_traditional_chinese(const QLocale& locale) {
    return locale.language() == QLocale::Chinese &&
           locale.script() == QLocale::TraditionalHanScript;
}

}  // namespace

QStringList shipped_languages() {
    return {QStringLiteral("de"), QStringLiteral("fr"),    QStringLiteral("es"),
            QStringLiteral("it"), QStringLiteral("pt_BR"), QStringLiteral("nl"),
            QStringLiteral("ja"), QStringLiteral("zh_CN"), QStringLiteral("ar")};
}

QString choose_language(const QStringList& ui_languages, const QStringList& shipped) {
    for (const QString& tag : ui_languages) {
        const QLocale locale(tag);
        // QLocale reads an unknown tag as the "C" locale.
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) continue;
        if (locale.language() == QLocale::English) return {};
        if (shipped.contains(with_region(locale))) return with_region(locale);
        if (is_traditional_chinese(locale)) continue;
        const QString language = QLocale::languageToCode(locale.language());
        for (const QString& candidate : shipped) {
            if (candidate == language || candidate.startsWith(language + QLatin1Char('_')))
                return candidate;
        }
    }
    return {};
}

Translation::Translation(const QString& language) {
    if (language.isEmpty()) return;
    const QString folder = QLatin1String(CATALOGUE_FOLDER);
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral("kelvara_") + language, folder)) return;
    _language = language;
    _program = std::move(program);
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(QStringLiteral("qtbase_") + language, folder)) _toolkit = std::move(toolkit);
    // The toolkit's first, so that the program's own texts win.
    if (_toolkit) QCoreApplication::installTranslator(_toolkit.get());
    QCoreApplication::installTranslator(_program.get());
}

Translation::~Translation() {
    if (_program) QCoreApplication::removeTranslator(_program.get());
    if (_toolkit) QCoreApplication::removeTranslator(_toolkit.get());
}

void use_display_language() {
    const QStringList ui_languages = QLocale::system().uiLanguages();
    const QString wanted = choose_language(ui_languages, shipped_languages());
    const auto* translation = new Translation(wanted);  // kept until the process ends
    // English, the source texts, needs no record: a start in it logs as before.
    if (wanted.isEmpty()) return;
    const logger::Channel& log = logger::get_logger("main");
    const std::string desk = ui_languages.join(QLatin1Char(',')).toStdString();
    if (translation->language().isEmpty()) {
        log.warning("Display languages %s: the catalogue of %s cannot be loaded; using English",
                    desk, wanted.toStdString());
        return;
    }
    log.info("Display languages %s: using the %s translation%s", desk, wanted.toStdString(),
             QGuiApplication::layoutDirection() == Qt::RightToLeft ? ", right to left" : "");
}

}  // namespace kelvara::ui
