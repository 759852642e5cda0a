#pragma once
// The text a control shows, whatever its class: a label's or button's text, a menu's or group
// box's title, the shown item of a list or combo box. A list-only box shown a text that is none
// of its items keeps its choice.
#include <QString>

class QObject;

QString controlText(const QObject* o);
void setControlText(QObject* o, const QString& t);
