#pragma once
// The date editor: colours, mini cross, reversed, and STATIC: "YES" shows the short date
// (day and month) standing still, for the display time; "NO" scrolls the whole date at the
// chosen speed.
#include "editors/EditorFrameBase.h"

class TfrmData : public TEditorFrameBase
{
    Q_OBJECT
public:
    explicit TfrmData(EditorHost* host, QWidget* parent = nullptr);
    static QString formName() { return QStringLiteral("frmData"); }

    QGroupBox* pnlstatic = nullptr;
    QRadioButton* rbStatic1 = nullptr; // YES
    QRadioButton* rbStatic2 = nullptr; // NO

    void rbStatic1Click();
    void rbStatic2Click();

protected:
    void showOptions() override;
};
