#pragma once
// What every editor frame shares: the working entry and the two edit flags, ShowVCl with the
// preview, the handler pattern, the speed and display-time bars, the colour rows, OK, and the
// frame's own language walk. A frame builds its controls top to bottom with the add*
// helpers and fills in showOptions, preview and loadChoices.
#include "editors/EditorFrame.h"
#include "editors/EditorRules.h"
#include <QString>

class EditorHost;
class IniFile;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class QToolButton;
class QVBoxLayout;

class TEditorFrameBase : public TEditorFrame
{
    Q_OBJECT
public:
    static constexpr int FrameWidth = 265;
    static constexpr int FrameHeight = 414;

    // formName: the frame's name in the language files (frmTime, frmAnimation, …).
    TEditorFrameBase(const char* formName, EditorHost* host, QWidget* parent = nullptr);
    ~TEditorFrameBase() override;

    // The working entry: the options the frame edits, owned by the frame.
    TDataClass FCurrentData;
    const TDataClass& GetVcl() const { return FCurrentData; }

    // Copies the entry's options in, then ShowVCl.
    void init(const TDataClass& setData) override;
    QPushButton* okButton() const override { return btnOK; }
    // Puts FCurrentData into the controls and starts the preview; nothing is written back
    // meanwhile.
    void ShowVCl();
    // Applies a language file to the frame and re-reads the shared message texts.
    void SetFrameLanguage(const QString& LanguageName);
    // The [VCL] keys SetFrameLanguage reads for the captions and hints (tests check that the
    // shipped languages have them).
    QStringList languageKeys() const;

    // Controls every frame has.
    QLabel* pnlSpeed = nullptr;
    QSlider* trckbrSpeed = nullptr;
    QLabel* pnlDlay = nullptr;
    QSlider* trckbrDelay = nullptr;
    QPushButton* btnOK = nullptr;
    // The colour rows and the two radio pairs of the time, date, temperature and text frames.
    QRadioButton* rbGMini = nullptr;
    QRadioButton* rbWMini = nullptr;
    QRadioButton* rbGText = nullptr;
    QRadioButton* rbWText = nullptr;
    QToolButton* RzToolButton[5] = {}; // RzToolButton[1] … [4], tags 0 … 3
    QRadioButton* rb1 = nullptr;       // CROSS OPTION yes / no
    QRadioButton* rb2 = nullptr;
    QRadioButton* rb3 = nullptr; // REVERSED yes / no
    QRadioButton* rb4 = nullptr;

    // Handlers.
    void trckbrSpeedChange();
    void trckbrDelayChange();
    void btnOKClick();
    void btnTabStyleClick(QObject* Sender);
    void rb1Click();
    void rb2Click();
    void rb3Click();
    void rb4Click();

protected:
    EditorHost* host() const { return host_; }

    // The handler pattern: nothing while not editing; else change the entry, show it again,
    // and write it into the selected list entry while re-editing.
    template <class Change> void changeOption(Change&& change)
    {
        if (!Editting)
            return;
        change(FCurrentData);
        ShowVCl();
        if (ReEditting)
            freshList();
    }
    void freshList();

    // ShowVCl step 2: the frame's own controls (the colour rows and radio pairs are done).
    virtual void showOptions() {}
    // ShowVCl step 4: the cross preview; the animation frame plays a clip instead.
    virtual void preview();
    // Only the text frame passes its content to the cross.
    virtual bool previewsContent() const { return false; }
    // Each time the frame becomes visible, after its language: its list of choices.
    virtual void loadChoices() {}
    // The [Message] texts a frame reads beyond the shared ones.
    virtual QStringList ownMessageKeys() const { return {}; }

    // Building, top to bottom, full width.
    QLabel* addHeader(const char* name, const QString& caption, int height = 22);
    void addWidget(QWidget* widget, int height);
    // A captioned panel with a YES/NO (or other) pair of radio buttons.
    QGroupBox* addRadioPair(const char* panel, const QString& caption, const char* first,
                            const QString& firstCaption, const char* second,
                            const QString& secondCaption, QRadioButton** a, QRadioButton** b);
    void addColourRows();  // pnl4 (mini cross) and pnl5 (text)
    void addCrossOption(); // pnlCross: rb1 / rb2
    void addReversed();    // pnlReversed: rb3 / rb4
    // "SPEED" / "DISPLAY TIME" with their bars; parent: a group to put them in, or the frame.
    void addSpeedBar(QWidget* parent = nullptr);
    void addDelayBar(QWidget* parent = nullptr);
    // Stretch, then OK at the bottom (full width, 40 high).
    void addOkButton();
    QVBoxLayout* column() const { return column_; }

    void showEvent(QShowEvent* event) override;

private:
    // The colour rows' radio buttons as checked now, and checked as given (no handler runs).
    ColourTabs shownColourTabs() const;
    void showColourTabs(ColourTabs tabs);
    // A header panel, black on white, not yet placed.
    QLabel* makeHeader(const char* name, const QString& caption);
    QSlider* makeBar(QWidget* parent, const char* name, QLabel* header);
    void applyTexts(const IniFile& file);

    EditorHost* host_;
    QVBoxLayout* column_ = nullptr;
};
