#include "ui/Styles.h"
#include <QPalette>
#include <QWidget>

void setWhiteBackground(QWidget* widget)
{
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
    return QStringLiteral(
               "QPushButton { color: %1; background-color: white; border: 1px solid #a0a0a0; }"
               "QPushButton:disabled { color: #a0a0a0; }")
        .arg(caption.name());
}
