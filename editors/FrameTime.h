#pragma once
// The time editor: colours, mini cross, reversed, the effect, speed and display time of a
// time entry, previewed with the cross's own clock.
#include "editors/EffectListFrame.h"

class TfrmTime : public TTimeTempFrame
{
    Q_OBJECT
public:
    explicit TfrmTime(EditorHost* host, QWidget* parent = nullptr)
        : TTimeTempFrame("frmTime", "Time.txt", host, parent)
    {
    }
    static QString formName() { return QStringLiteral("frmTime"); }
};
