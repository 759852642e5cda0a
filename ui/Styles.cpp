/*
 * Builds the shared looks: setWhiteBackground and setDisplayGrid change a widget directly, while
 * the other helpers return a font, a style sheet or a new slider for the caller.
 */
#include "ui/Styles.h"
#include "ui/ControlKind.h"
#include <QHeaderView>
#include <QPalette>
#include <QSlider>
#include <QTableWidget>
#include <QWidget>

void setWhiteBackground(QWidget* widget)
{
    // Without auto-fill, the widget does not paint its palette's window colour, so the white would
    // not show.
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, Qt::white);
    widget->setPalette(p);
}

QFont comicFont()
{
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(9);
    return f;
}

QString areaButtonStyle(const QColor& caption)
{
    // caption.name() gives "#rrggbb", so Qt::black becomes "#000000".
    return QStringLiteral(
               "QPushButton { color: %1; background-color: white; border: 1px solid #a0a0a0; }"
               "QPushButton:disabled { color: #a0a0a0; }")
        .arg(caption.name());
}

QString headerPanelStyle()
{
    return QStringLiteral("color: black; background-color: white; border: 1px solid #c0c0c0;");
}

QSlider* levelBar(QWidget* parent, const char* name)
{
    // Kind None keeps the bar out of the language pass, which skips controls without a kind.
    auto* bar = named(new QSlider(Qt::Horizontal, parent), name, ControlKind::None);
    bar->setRange(1, 5);
    bar->setValue(3);
    bar->setPageStep(1);
    bar->setSingleStep(1);
    bar->setTickInterval(1);
    bar->setTickPosition(QSlider::TicksBothSides);
    return bar;
}

void setDisplayGrid(QTableWidget* grid, int rowHeight)
{
    grid->verticalHeader()->hide();
    // The row height still applies with the header hidden, since the header's sections size the
    // rows.
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
