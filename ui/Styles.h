#pragma once
// The looks the windows share: white backgrounds, the flat black-on-white buttons and headers
// of the main window's areas (Comic Sans MS, 9 pixels), and the level bars.
#include <QColor>
#include <QFont>
#include <QString>

class QSlider;
class QTableWidget;
class QWidget;

// Fills the widget's background with white.
void setWhiteBackground(QWidget* widget);

// Comic Sans MS, 9 pixels high: the buttons and headers of the main window's areas.
QFont comicFont();

// Style sheet of an area button whose caption has the given colour (grey while disabled).
QString areaButtonStyle(const QColor& caption = Qt::black);

// Style sheet of the headers over areas, lists and bars: black on white, a light grey border.
QString headerPanelStyle();

// A horizontal bar of the levels 1 to 5, one step a tick, at 3; name: its control name.
QSlider* levelBar(QWidget* parent, const char* name);

// A grid that only shows rows: no row numbers, rows of this height, no editing, selecting or
// keyboard focus, no horizontal scroll bar.
void setDisplayGrid(QTableWidget* grid, int rowHeight);
