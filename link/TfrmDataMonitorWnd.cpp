/*
 * A separate top-level window that shows the lines of a MonitorLog in a read-only, dark,
 * monospaced text view. Each time the program shows the window, the view is rebuilt from the whole
 * log. After that it appends each line the log announces, but only while live_ is set. A hide
 * requested by the program clears live_, so lines that arrive while the window is hidden are not
 * appended; the next refill picks them up instead. Clearing the log empties the view at once,
 * shown or not.
 */
#include "link/TfrmDataMonitorWnd.h"
#include "link/MonitorLog.h"
#include "ui/WindowPlacement.h"
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmDataMonitorWnd::TfrmDataMonitorWnd(MonitorLog& log, QWidget* centreOn)
    : QWidget(nullptr, Qt::Window), log_(log), centreOn_(centreOn)
{
    setObjectName(QStringLiteral("frmDataMonitorWnd"));
    setAttribute(Qt::WA_QuitOnClose, false); // the program ends with its main window
    setWindowTitle(QStringLiteral("Communication monitor"));
    resize(ClientWidth, ClientHeight);

    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Capping the block count at the log's capacity makes the view drop its oldest lines from the
    // top as new ones are appended, so it never holds more than the log can.
    RichEdit1->setMaximumBlockCount(int(log_.capacity()));
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans Mono CJK SC"),
                      QStringLiteral("WenQuanYi Zen Hei Mono"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(10);
    RichEdit1->setFont(font);
    QPalette pal = RichEdit1->palette();
    pal.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    pal.setColor(QPalette::Text, QColor(0x00, 0xFF, 0x00)); // lime
    RichEdit1->setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1);

    connect(&log_, &MonitorLog::lineAppended, this, &TfrmDataMonitorWnd::onLineAppended);
    connect(&log_, &MonitorLog::cleared, this, [this] { RichEdit1->clear(); });
}

void TfrmDataMonitorWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show, such as a restore from the task bar, neither recentres nor rebuilds, and
    // live_ is still set from the earlier show.
    if (event->spontaneous())
        return;
    centreWindow(this, centreOn_);
    // The full rebuild comes before live_ is set, so appending starts from a view that already
    // holds every logged line.
    refill();
    live_ = true;
}

void TfrmDataMonitorWnd::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Only a hide the program asks for stops the following; minimising is spontaneous and keeps
    // live_ set.
    if (!event->spontaneous())
        live_ = false;
}

void TfrmDataMonitorWnd::refill()
{
    QStringList lines;
    lines.reserve(qsizetype(log_.size()));
    for (std::size_t i = 0; i < log_.size(); ++i)
        lines << log_.line(i);
    RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));
    // The newest line is last, so jumping to the scroll maximum brings it into view.
    RichEdit1->verticalScrollBar()->setValue(RichEdit1->verticalScrollBar()->maximum());
}

void TfrmDataMonitorWnd::onLineAppended(const QString& line)
{
    if (live_)
        RichEdit1->appendPlainText(line);
}
