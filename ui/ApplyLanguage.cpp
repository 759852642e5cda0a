/*
 * Translates a window's texts from the [VCL] section of a language file. Each key is built from
 * the window name, the control name and the property. components picks the controls the window
 * owns, and forEachText turns each control's kind into its keys and setters. ApplyLanguage reads
 * each key with the control's current text as default and writes the result straight back.
 * languageKeysOf runs the same traversal with a visitor that only collects keys, so both see the
 * same keys in the same order.
 */
#include "ui/ApplyLanguage.h"
#include "core/LanguageFiles.h"
#include "core/MessageTexts.h"
#include "ui/ControlKind.h"
#include "ui/ControlText.h"
#include "ui/Styles.h"
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QWidget>

namespace {
// Section of the language file that holds every control text read here.
const QString kVcl = QStringLiteral("VCL");

// Editor frames translate themselves, and windows parented to this one are windows of their own.
bool ownedElsewhere(const QObject* o, const QWidget* window)
{
    // Walks from the control itself up to the window, but not the window, so a flag on the control
    // or on any container between them counts.
    for (const QObject* p = o; p && p != window; p = p->parent()) {
        if (translatesItself(p))
            return true;
        // Qt menus are top-level popup widgets, so they are exempted; otherwise every entry of the
        // window's menus would count as another window's.
        if (auto* w = qobject_cast<const QWidget*>(p);
            w && w->isWindow() && !qobject_cast<const QMenu*>(w))
            return true;
    }
    return false;
}

// The window's own named components, in creation order.
QList<QObject*> components(QWidget* window)
{
    QList<QObject*> out;
    // findChildren searches recursively, so controls nested in panels are included; objects
    // without a kind or a name are dropped because they have no key.
    const QList<QObject*> all = window->findChildren<QObject*>();
    for (QObject* o : all)
        if (controlKind(o) != ControlKind::None && !o->objectName().isEmpty() &&
            !ownedElsewhere(o, window))
            out << o;
    return out;
}

QList<QRadioButton*> radiosOf(QObject* group)
{
    // Direct children only, so radio buttons of a nested group stay with that group.
    return group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

QString hintOf(QObject* o)
{
    if (auto* w = qobject_cast<QWidget*>(o))
        return w->toolTip();
    if (auto* a = qobject_cast<QAction*>(o))
        return a->toolTip();
    return {};
}

void setHintOf(QObject* o, const QString& t)
{
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setToolTip(t);
}

// Visits every (key, current value, setter) a control has, by its kind.
template <class Visit> void forEachText(const QString& prefix, QObject* o, Visit&& visit)
{
    // Both helpers read the current value when they are called, not when they are defined, so a
    // caption visited after its items sees the items as already set.
    const auto caption = [&] {
        visit(prefix + QStringLiteral(".Caption"), controlText(o),
              [o](const QString& t) { setControlText(o, t); });
    };
    const auto hint = [&] {
        visit(prefix + QStringLiteral(".Hint"), hintOf(o),
              [o](const QString& t) { setHintOf(o, t); });
    };
    switch (controlKind(o)) {
    case ControlKind::Label:
    case ControlKind::BitmapButton:
    case ControlKind::Panel:
    case ControlKind::CheckBox:
    case ControlKind::MenuItem:
    case ControlKind::GroupBox:
    case ControlKind::RadioButton:
        caption();
        break;
    case ControlKind::ToolButton:
        hint();
        break;
    case ControlKind::Button:
    case ControlKind::FlatButton:
        caption();
        hint();
        break;
    case ControlKind::FlatRadioGroup: {
        const QList<QRadioButton*> radios = radiosOf(o);
        // Keys number the group's radio buttons from 0, and the loop stops after two of them
        // however many there are.
        for (int i = 0; i < 2 && i < radios.size(); ++i) {
            QRadioButton* r = radios[i];
            visit(prefix + QStringLiteral(".Properties.Items[%1].Caption").arg(i), r->text(),
                  [r](const QString& t) { r->setText(t); });
        }
        break;
    }
    case ControlKind::LabeledEdit:
        // The label is found through the editLabel property; a control without it, or whose
        // property holds no QLabel, gives no key.
        if (auto* label = qobject_cast<QLabel*>(o->property("editLabel").value<QObject*>()))
            visit(prefix + QStringLiteral(".EditLabel.Caption"), label->text(),
                  [label](const QString& t) { label->setText(t); });
        break;
    case ControlKind::ItemList:
        if (auto* combo = qobject_cast<QComboBox*>(o)) {
            for (int i = 0; i < combo->count(); ++i)
                visit(prefix + QStringLiteral("Items.%1").arg(i), combo->itemText(i),
                      [combo, i](const QString& t) { combo->setItemText(i, t); });
            // The items are set before the caption is read, so the caption's default is the shown
            // item's translated text, and setControlText then selects the item with that text.
            caption();
        } else if (auto* list = qobject_cast<QListWidget*>(o)) {
            for (int i = 0; i < list->count(); ++i) {
                QListWidgetItem* item = list->item(i);
                visit(prefix + QStringLiteral("Items.%1").arg(i), item->text(),
                      [item](const QString& t) { item->setText(t); });
            }
            caption();
        } else if (auto* group = qobject_cast<QGroupBox*>(o)) {
            const QList<QRadioButton*> radios = radiosOf(group);
            for (int i = 0; i < radios.size(); ++i) {
                QRadioButton* r = radios[i];
                visit(prefix + QStringLiteral("Items.%1").arg(i), r->text(),
                      [r](const QString& t) { r->setText(t); });
            }
            caption();
        }
        break;
    case ControlKind::None:
        break;
    }
}
} // namespace

void ApplyLanguage(const IniFile& file, QWidget* window)
{
    if (!window)
        return;
    const QString name = window->objectName();
    setWhiteBackground(window);

    if (name == QLatin1String("MainFrm")) {
        // The system caption, then the language's own part (which starts with its separator);
        // built from scratch each time so that applying twice gives the same caption.
        const auto* lbl4 = window->findChild<QLabel*>(QStringLiteral("lbl4"));
        const QString system = lbl4 ? lbl4->text() : QString();
        // Values lose their leading blanks in INI files, so the separator's space is ours.
        const QString part = file.readString(kVcl, QStringLiteral("MainFrm.Caption"));
        // Example: lbl4 showing "Sys" and a part "- Lang" gives "Sys - Lang"; an empty part leaves
        // just "Sys".
        window->setWindowTitle(part.isEmpty() ? system : system + QLatin1Char(' ') + part);
    } else {
        window->setWindowTitle(
            file.readString(kVcl, name + QStringLiteral(".Caption"), window->windowTitle()));
    }

    // Each setter runs as soon as its key is read, so a single pass both reads and applies, with
    // keys such as "Win.btnOk.Caption".
    for (QObject* o : components(window))
        forEachText(name + QLatin1Char('.') + o->objectName(), o,
                    [&](const QString& key, const QString& current, const auto& set) {
                        set(file.readString(kVcl, key, current));
                    });

    applyMessageTexts(file);
    if (name == QLatin1String("MainFrm")) {
        const QString preview = MessageTexts::text(QStringLiteral("StartPreview"));
        auto* btnlist5 = window->findChild<QAbstractButton*>(QStringLiteral("btnlist5"));
        if (btnlist5 && !preview.isEmpty()) // no text at all would leave a blank button
            btnlist5->setText(preview);
    }
}

void ApplyLanguage(const QString& LanguageName, QWidget* window)
{
    IniFile file;
    file.load(languageFile(LanguageName)); // a missing file reads as one without keys
    ApplyLanguage(file, window);
}

QStringList languageKeysOf(QWidget* window)
{
    const QString name = window->objectName();
    // The window's own caption key comes first, as in ApplyLanguage; unlike ApplyLanguage, this
    // needs a non-null window.
    QStringList keys{name + QStringLiteral(".Caption")};
    for (QObject* o : components(window))
        forEachText(name + QLatin1Char('.') + o->objectName(), o,
                    [&](const QString& key, const QString&, const auto&) { keys << key; });
    return keys;
}
