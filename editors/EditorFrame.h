#pragma once
// What the main window needs of an editor frame: it takes an entry, and while ReEditting it
// writes every change back into the selected entry.
#include "core/ProgramData.h"
#include "ui/ControlKind.h"
#include <QFrame>

class QPushButton;

class TEditorFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TEditorFrame(QWidget* parent = nullptr) : QFrame(parent)
    {
        markTranslatesItself(this);
    }
    virtual void init(const TDataClass& setData) = 0;
    virtual QPushButton* okButton() const = 0;
    bool Editting = false;
    bool ReEditting = false;
};
