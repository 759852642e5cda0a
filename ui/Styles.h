#pragma once
// The looks the windows share: white backgrounds, and the flat black-on-white buttons of the
// main window's areas (Comic Sans MS, 9 pixels).
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// Fills the widget's background with white.
void setWhiteBackground(QWidget* widget);

// Comic Sans MS, 9 pixels high: the buttons and headers of the main window's areas.
QFont comicFont();

// Style sheet of an area button whose caption has the given colour (grey while disabled).
QString areaButtonStyle(const QColor& caption = Qt::black);
