#include "ui/accessibility.hpp"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QVariant>
#include <QWidget>
#include <map>

#include "ui/accessible_markers.hpp"
#include "ui/components.hpp"

namespace kelvara::ui {
namespace {

// The children a screen reader meets inside widget: its child widgets in
// creation order, less the windows and the decorations.
QList<QWidget*> shown_children(const QWidget* widget) {
    QList<QWidget*> children;
    for (QObject* o : widget->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w != nullptr && !w->isWindow() && !is_decorative(w)) children.push_back(w);
    }
    return children;
}

// A widget whose children are its shown children only.
class Container : public QAccessibleWidget {
  public:
    Container(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(shown_children(widget()).size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shown_children(widget());
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        return static_cast<int>(shown_children(widget()).indexOf(child->object()));
    }
};

// A frame that only lays out its children is a filler; a named one (a card)
// is a grouping.
class Frame final : public Container {
  public:
    explicit Frame(QWidget* widget) : Container(widget, QAccessible::Client) {}

    QAccessible::Role role() const override {
        return widget()->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Grouping;
    }
};

// A decoration reached directly (no parent lists it): blank and invisible.
class Decoration final : public QAccessibleWidget {
  public:
    explicit Decoration(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Whitespace) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// The name of a text widget: its accessible name, else its text.
QString text_name(const QWidget* widget) {
    if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text().trimmed();
    return {};
}

// A heading or a paragraph: a text read by its name.
class Text final : public QAccessibleWidget {
  public:
    Text(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return text_name(widget());
        return QAccessibleWidget::text(t);
    }
};

// The wordmark's words say the one name it has: a text with no parts.
class Wordmark final : public QAccessibleWidget {
  public:
    explicit Wordmark(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// The busy overlay: one busy indicator named by what is under way and
// described by the step it is in; while it offers choices, their frame (the
// two buttons) is its one child.
class Busy final : public QAccessibleWidget {
  public:
    explicit Busy(BusyOverlay* widget) : QAccessibleWidget(widget, QAccessible::ProgressBar) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.busy = widget()->isVisible();
        return s;
    }
    int childCount() const override { return static_cast<int>(buttons().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = buttons();
        if (index < 0 || index >= shown.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(shown[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        return static_cast<int>(buttons().indexOf(child->object()));
    }

  private:
    QList<QWidget*> buttons() const {
        const auto* overlay = static_cast<const BusyOverlay*>(widget());
        if (!overlay->choices_shown()) return {};
        return {overlay->choices};  // the two buttons, in their row
    }
};

// The main window: busy while its overlay shows.
class Window final : public Container {
  public:
    explicit Window(QWidget* widget) : Container(widget, QAccessible::Window) {}

    QAccessible::State state() const override {
        QAccessible::State s = Container::state();
        const auto* overlay = widget()->findChild<QWidget*>(QStringLiteral("busy_overlay"),
                                                            Qt::FindDirectChildrenOnly);
        s.busy = overlay != nullptr && overlay->isVisible();
        return s;
    }
};

class Link final : public QAccessibleWidget {
  public:
    explicit Link(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return text_name(widget());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<LinkLabel*>(widget())->activate();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// One tab of a tab bar: a page tab, selected when it is the current one,
// pressed to become it.
class Tab final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    Tab(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    [[nodiscard]] bool isValid() const override { return bar_ && index_ < bar_->count(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override {
        return bar_ ? bar_->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::PageTab; }

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        switch (t) {
            case QAccessible::Name: {
                const QString name = bar_->accessibleTabName(index_);
                return name.isEmpty() ? QString(bar_->tabText(index_)).remove(QLatin1Char('&'))
                                      : name;
            }
            case QAccessible::Description: {
                return tab_description(bar_, index_);
            }
            case QAccessible::Help:
                return bar_->tabToolTip(index_);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    [[nodiscard]] QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = bar_->tabRect(index_);
        return {bar_->mapToGlobal(r.topLeft()), r.size()};
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool current = bar_->currentIndex() == index_;
        s.selectable = true;
        s.selected = current;
        s.focusable = true;
        s.focused = current && bar_->hasFocus();
        s.disabled = !bar_->isTabEnabled(index_);
        s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        return s;
    }

    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && isValid()) bar_->setCurrentIndex(index_);
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

    [[nodiscard]] int index() const { return index_; }

  private:
    QPointer<QTabBar> bar_;
    int index_;
};

// A tab bar: a page tab list that keeps its own name, with one page tab per
// tab. It tells screen readers which tab lost and which gained "selected".

class TabList final : public QAccessibleWidget {
  public:
    explicit TabList(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {
        previous_ = bar->currentIndex();
        focus_current_tab(bar);
        QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int now) {
            QAccessible::State selected;
            selected.selected = true;
            for (const int i : {previous_, now}) {
                if (QAccessibleInterface* tab = child(i)) {
                    QAccessibleStateChangeEvent change(tab, selected);
                    QAccessible::updateAccessibility(&change);
                }
            }
            previous_ = now;
            tell_current_tab(this->bar());
        });
    }

    // The current tab holds the focus while the bar has it.
    QAccessibleInterface* focusChild() const override {
        return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
    }

    ~TabList() override {
        for (const auto& [index, id] : tabs_) QAccessible::deleteAccessibleInterface(id);
    }

    [[nodiscard]] QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return bar()->count(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= bar()->count()) return nullptr;
        auto found = tabs_.find(index);
        if (found == tabs_.end()) {
            const QAccessible::Id id =
                QAccessible::registerAccessibleInterface(new Tab(bar(), index));
            found = tabs_.emplace(index, id).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || child->role() != QAccessible::PageTab) return -1;
        for (const auto& [index, id] : tabs_) {
            if (QAccessible::accessibleInterface(id) == child) return index;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* tab = child(i);
            if (tab != nullptr && tab->rect().contains(x, y)) return tab;
        }
        return nullptr;
    }

  private:
    mutable std::map<int, QAccessible::Id> tabs_;
    int previous_ = -1;
};

QAccessibleInterface* program_widgets(const QString& class_name, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (is_decorative(w)) return new Decoration(w);
    if (class_name == QLatin1String(LinkLabel::staticMetaObject.className())) {
        return new Link(static_cast<LinkLabel*>(w));
    }
    if (class_name == QLatin1String(BusyOverlay::staticMetaObject.className())) {
        return new Busy(static_cast<BusyOverlay*>(w));
    }
    if (class_name == QLatin1String(BrandWordmark::staticMetaObject.className())) {
        return new Wordmark(w);
    }
    if (class_name == QLatin1String(ActionCard::staticMetaObject.className()) ||
        class_name == QLatin1String(FeatureTile::staticMetaObject.className())) {
        return new Container(w, QAccessible::Grouping);
    }
    if (class_name == QLatin1String("kelvara::ui::MainWindow")) return new Window(w);
    if (class_name == QLatin1String("QTabBar")) return new TabList(static_cast<QTabBar*>(w));
    if (class_name == QLatin1String("QLabel") && is_heading(w)) {
        return new Text(w, QAccessible::Heading);
    }
    if (class_name == QLatin1String("QLabel") && is_paragraph(w)) {
        return new Text(w, QAccessible::Paragraph);
    }
    if (class_name == QLatin1String("QFrame") || class_name == QLatin1String("QWidget")) {
        return new Frame(w);
    }
    return nullptr;
}

}  // namespace

void install_accessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&program_widgets);
        return true;
    }();
    (void)installed;
}

}  // namespace kelvara::ui
