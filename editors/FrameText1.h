#pragma once
// The text editor: colours, mini cross, reversed, the text itself (up to 900 characters on
// one line), its effect, and the speed of the moving effects or the display time of the
// standing ones.
#include "editors/EffectListFrame.h"

class EntryTextBox;
class QLineEdit;

class TfrmText1 : public TEffectListFrame
{
    Q_OBJECT
public:
    explicit TfrmText1(EditorHost* host, QWidget* parent = nullptr);
    static QString formName() { return QStringLiteral("frmText1"); }

    QLineEdit* edt1 = nullptr; // the prompt above the box
    EntryTextBox* mmo1 = nullptr;
    QWidget* pnlSpeedGround = nullptr; // SPEED, for the moving effects (3 and later)
    QWidget* pnlDelayGround = nullptr; // DISPLAY TIME, for the standing ones

    // The common init, then the caret into the box.
    void init(const TDataClass& setData) override;

    void mmo1Change();
    // Only 7-bit characters can be typed: any other key becomes the null character.
    void mmo1KeyPress(QChar& Key);

protected:
    void showOptions() override;
    bool previewsContent() const override { return true; }
};
