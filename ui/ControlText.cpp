/*
 * Maps a control of any supported Qt class to the text it shows and back, trying the classes in a
 * fixed order so that the first successful cast decides. Labels, buttons and actions use their
 * text, while menus and group boxes use their title. Combo and list boxes treat the text as a
 * choice among their items. An object of none of these classes reads as an empty string and
 * ignores writes.
 */
#include "ui/ControlText.h"
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

namespace {
// The text of a list-only box is the item shown: a text that is none of its items changes
// nothing.
void setComboText(QComboBox* c, const QString& t)
{
    if (c->isEditable()) {
        c->setEditText(t);
        return;
    }
    // With duplicate item texts, findText picks the first match.
    if (const int i = c->findText(t, Qt::MatchExactly); i >= 0)
        c->setCurrentIndex(i);
}

void selectListText(QListWidget* l, const QString& t)
{
    const QList<QListWidgetItem*> found = l->findItems(t, Qt::MatchExactly);
    // Likewise, the first of several equal items becomes current.
    if (!found.isEmpty())
        l->setCurrentItem(found.first());
}

} // namespace

QString controlText(const QObject* o)
{
    if (auto* l = qobject_cast<const QLabel*>(o))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(o))
        return b->text();
    if (auto* a = qobject_cast<const QAction*>(o))
        return a->text();
    if (auto* m = qobject_cast<const QMenu*>(o))
        return m->title();
    if (auto* g = qobject_cast<const QGroupBox*>(o))
        return g->title();
    if (auto* c = qobject_cast<const QComboBox*>(o))
        return c->currentText();
    // A list with no current item reads as empty.
    if (auto* l = qobject_cast<const QListWidget*>(o))
        return l->currentItem() ? l->currentItem()->text() : QString();
    return {};
}

void setControlText(QObject* o, const QString& t)
{
    if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(t);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setText(t);
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->setTitle(t);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(t);
    else if (auto* c = qobject_cast<QComboBox*>(o))
        setComboText(c, t);
    else if (auto* l = qobject_cast<QListWidget*>(o))
        selectListText(l, t);
}
