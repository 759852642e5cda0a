#pragma once
// The About window: our contact text in four languages, one panel shown, sized to it.
#include "core/BuiltInLanguage.h"
#include <QWidget>

class QFrame;

class TfrmAboutWnd : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmAboutWnd(QWidget* parent = nullptr);
    QFrame* panel(BuiltInLanguage l) const { return panels_[int(l)]; }
    // Shows the panel of the configured language; other languages leave the window as it is.
    void choosePanel(const QString& language);
    static QString windowName() { return QStringLiteral("frmAboutWnd"); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QFrame* panels_[4] = {};
};
