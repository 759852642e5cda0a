#pragma once
// The temperature editor: the time editor's form, with the temperature's effects.
#include "editors/EffectListFrame.h"

class TfrmTemp : public TTimeTempFrame
{
    Q_OBJECT
public:
    explicit TfrmTemp(EditorHost* host, QWidget* parent = nullptr)
        : TTimeTempFrame("frmTemp", "Temp.txt", host, parent)
    {
    }
    static QString formName() { return QStringLiteral("frmTemp"); }
};
