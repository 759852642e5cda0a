#pragma once
// The kind a named control has for the language files. Qt classes do not tell a bitmap
// button from a plain one, or a group box from a flat radio group, so each named control
// carries its kind explicitly.
#include <QObject>
#include <QVariant>

enum class ControlKind {
    None,
    Label,
    BitmapButton,
    ToolButton,
    FlatRadioGroup,
    Panel,
    CheckBox,
    Button,
    FlatButton,
    MenuItem,
    GroupBox,
    RadioButton,
    LabeledEdit,
    ItemList, // list box, radio group or combo box
};

inline constexpr const char* kControlKindProperty = "orvaneControlKind";

inline void setControlKind(QObject* o, ControlKind k)
{
    o->setProperty(kControlKindProperty, int(k));
}

inline ControlKind controlKind(const QObject* o)
{
    const QVariant v = o->property(kControlKindProperty);
    return v.isValid() ? ControlKind(v.toInt()) : ControlKind::None;
}

// Names a control and gives it its kind in one step.
template <class T> T* named(T* o, const char* name, ControlKind k)
{
    o->setObjectName(QLatin1String(name));
    setControlKind(o, k);
    return o;
}

// A part that applies the language file to itself (an editor frame): the window hosting it
// leaves its controls alone.
inline constexpr const char* kTranslatesItselfProperty = "orvaneTranslatesItself";
inline void markTranslatesItself(QObject* o)
{
    o->setProperty(kTranslatesItselfProperty, true);
}
inline bool translatesItself(const QObject* o)
{
    return o->property(kTranslatesItselfProperty).toBool();
}
