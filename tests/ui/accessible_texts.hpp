#pragma once
// What a screen reader hears in a part of a window: the names and
// descriptions of an accessible node and of everything under it.

#include <QAccessible>
#include <QObject>
#include <QString>

namespace kelvara::testing_support {

// How many names and descriptions in the accessible tree from root down
// (root included) contain text.
inline int times_heard(QAccessibleInterface* root, const QString& text) {
    if (root == nullptr) return 0;
    int n = 0;
    for (const auto what : {QAccessible::Name, QAccessible::Description}) {
        if (root->text(what).contains(text)) ++n;
    }
    for (int i = 0; i < root->childCount(); ++i) n += times_heard(root->child(i), text);
    return n;
}

inline int times_heard(QObject* root, const QString& text) {
    return times_heard(QAccessible::queryAccessibleInterface(root), text);
}

}  // namespace kelvara::testing_support
