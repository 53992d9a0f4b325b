#include "ui/accessible_markers.hpp"

#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTabBar>
#include <QVariant>
#include <QWidget>

namespace kelvara::ui {
namespace {

constexpr char DECORATIVE[] = "kelvara_decorative";
constexpr char HEADING[] = "kelvara_heading";
constexpr char PARAGRAPH[] = "kelvara_paragraph";
constexpr char FOCUS_TO_CURRENT_TAB[] = "kelvara_focus_to_current_tab";
constexpr char TAB_DESCRIPTIONS[] = "kelvara_tab_descriptions";

// Names the current tab as the focus whenever the tab bar takes the focus,
// so that a screen reader says "Kelvara Outlook, tab 1 of 3, selected"
// rather than the bar alone.
class FocusToCurrentTab final : public QObject {
  public:
    explicit FocusToCurrentTab(QTabBar* bar) : QObject(bar) { bar->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // After the toolkit's own focus event for the bar, which follows this one.
        if (event->type() == QEvent::FocusIn) {
            QMetaObject::invokeMethod(
                this,
                [bar = QPointer<QTabBar>(static_cast<QTabBar*>(watched))] {
                    if (bar) tell_current_tab(bar);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

// Drops the interface the toolkit may have made for widget already (it makes
// one when a widget gets its accessible name), so that the next query asks
// the factory again.
void forget_interface(QWidget* widget) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

}  // namespace

void mark_decorative(QWidget* widget) {
    widget->setProperty(DECORATIVE, true);
    forget_interface(widget);
}

bool is_decorative(const QObject* object) {
    return object != nullptr && object->property(DECORATIVE).toBool();
}

void mark_heading(QWidget* widget) {
    widget->setProperty(HEADING, true);
    forget_interface(widget);
}

void mark_paragraph(QWidget* widget) {
    widget->setProperty(PARAGRAPH, true);
    forget_interface(widget);
}

bool is_heading(const QObject* object) {
    return object != nullptr && object->property(HEADING).toBool();
}

bool is_paragraph(const QObject* object) {
    return object != nullptr && object->property(PARAGRAPH).toBool();
}

void tell_current_tab(QTabBar* bar) {
    if (!bar->hasFocus() || bar->currentIndex() < 0) return;
    QAccessibleEvent focus(bar, QAccessible::Focus);
    focus.setChild(bar->currentIndex());
    QAccessible::updateAccessibility(&focus);
}

void focus_current_tab(QTabBar* bar) {
    if (bar->property(FOCUS_TO_CURRENT_TAB).toBool()) return;
    bar->setProperty(FOCUS_TO_CURRENT_TAB, true);
    new FocusToCurrentTab(bar);
}

void set_tab_description(QTabBar* bar, int index, const QString& description) {
    QStringList all = bar->property(TAB_DESCRIPTIONS).toStringList();
    while (all.size() <= index) all.push_back(QString());
    all[index] = description;
    bar->setProperty(TAB_DESCRIPTIONS, all);
}

QString tab_description(const QTabBar* bar, int index) {
    const QStringList all = bar->property(TAB_DESCRIPTIONS).toStringList();
    return index >= 0 && index < all.size() ? all[index] : QString();
}

void announce_busy_change(QWidget* window) {
    if (window == nullptr) return;
    QAccessible::State busy;
    busy.busy = true;
    QAccessibleStateChangeEvent change(window, busy);
    QAccessible::updateAccessibility(&change);
}

}  // namespace kelvara::ui
