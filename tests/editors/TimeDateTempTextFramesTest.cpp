// The time, date, temperature and text editors against a host of the tests' own, with the
// shipped effect lists and language files.
#include "FakeHost.h"
#include "core/AnimationTables.h"
#include "core/EntryText.h"
#include "core/IniFile.h"
#include "core/ProgramFile.h"
#include "editors/EntryTextBox.h"
#include "editors/FrameData.h"
#include "editors/FrameTemp.h"
#include "editors/FrameText1.h"
#include "editors/FrameTime.h"
#include "link/DataDecode.h"
#include "support/TestAppDir.h"
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The entries the function buttons start (TEXT1 in a list of n entries).
TDataClass newEntry(TProgram kind, int entriesInList = 0)
{
    // These are the same values the rules test expects newFunctionEntry to produce for each kind.
    TDataClass d;
    d.ProgramStyle = kind;
    d.ProgramSpeed = 3;
    d.ProgramDelay = 3;
    d.MiniCrossVisible = true;
    d.MiniCrossColor = clLime;
    d.TextColor = clLime;
    d.ProgramReversed = false;
    d.ProgramChecked = true;
    switch (kind) {
    case TTime:
        d.ProgramName = d.ProgramContent = "Time";
        d.ProgramFontSize = mbmid;
        d.ProramShowStyle = 1;
        break;
    case TTem:
        d.ProgramName = d.ProgramContent = "Temperature";
        d.ProgramFontSize = mbmid;
        d.ProramShowStyle = 1;
        break;
    case TDate:
        d.ProgramName = d.ProgramContent = "DATE";
        d.ProgramFontSize = mbbig;
        d.ProramShowStyle = 3;
        break;
    // Every kind other than time, temperature and date takes the text defaults.
    default:
        // The text name counts the entries already in the list, for example "Text.5" when five are
        // listed.
        d.ProgramName = QStringLiteral("Text.%1").arg(entriesInList);
        d.ProgramContent.clear();
        d.ProgramFontSize = mbsmall;
        d.ProramShowStyle = 3;
        break;
    }
    return d;
}

// The main window's way: the frame placed in the visible editor area, then the entry handed
// over (a new one), or an entry of the list opened for live editing.
template <class Frame> struct Shown
{
    // files: app files written before the frame is made (path, contents).
    explicit Shown(const TDataClass& entry, bool opened = false,
                   const std::vector<std::pair<QString, QByteArray>>& files = {})
    {
        // Files are written before the frame exists, so init reads them in place of the shipped
        // ones.
        for (const auto& [path, bytes] : files)
            app.write(path, bytes);
        // The entry goes in first, so it is record 0, the entry the opened frame edits live.
        if (opened)
            host.list.AddToList(entry);
        area.resize(265, 421);
        area.show();
        area.activateWindow();
        // Waits for an active window, so focus checks such as the text box holding the caret can
        // pass.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
        frame = new Frame(&host, &area);
        frame->show();
        frame->init(entry);
        // Activates the layout so size and position checks read the laid-out geometry.
        frame->layout()->activate(); // placed as the user sees it
        if (opened) {
            frame->Editting = true;
            frame->ReEditting = true;
            frame->btnOK->setEnabled(false);
        }
    }
    TestAppDir app;
    FakeHost host;
    QWidget area;
    Frame* frame = nullptr;
};

void clickRow(QListWidget* l, int row)
{
    // Clicks the row's centre inside the viewport, where mouse events reach a list widget.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
}

// The frame's controls one under the other, none cut or covering another, all inside it.
void expectStacked(QWidget* frame)
{
    frame->layout()->activate();
    std::vector<QWidget*> shown;
    // Only direct children visible within the frame count. They are sorted by y before comparing
    // neighbours.
    for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(frame))
            shown.push_back(w);
    std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    ASSERT_FALSE(shown.empty());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::string name =
            frame->objectName().toStdString() + "." + shown[i]->objectName().toStdString();
        // Each control must lie fully inside the frame and be no shorter than its minimum. A
        // control with equal minimum and maximum height must be exactly that height.
        EXPECT_TRUE(frame->rect().contains(shown[i]->geometry())) << name;
        EXPECT_GE(shown[i]->height(), shown[i]->minimumHeight()) << name;
        if (shown[i]->minimumHeight() == shown[i]->maximumHeight()) {
            EXPECT_EQ(shown[i]->height(), shown[i]->minimumHeight()) << name;
        }
        if (i > 0) {
            // QRect::bottom() is y + height - 1, so a greater y means no overlap, while touching
            // edges are allowed.
            EXPECT_GT(shown[i]->y(), shown[i - 1]->geometry().bottom()) << name;
        }
    }
}

// A click on a radio button's circle, where a user clicks.
void clickRadio(QRadioButton* r)
{
    // x = 7 falls on the radio button's indicator at half its height.
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(7, r->height() / 2));
}

// Typed characters, as the keyboard delivers them: a key press with its text.
void type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        // Only ASCII letters and digits get a key code, their upper-case value, which matches Qt's
        // key codes for them. Other characters arrive with key 0 and only their text, so the box
        // must filter by text.
        const int key = c.isLetterOrNumber() && c.unicode() < 128 ? c.toUpper().unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}
} // namespace

TEST(TimeFrame, ANewEntryStartsWithEffectOneAndTheSpeedBarDisabled)
{
    Shown<TfrmTime> s(newEntry(TTime));
    TfrmTime& f = *s.frame;
    EXPECT_EQ(f.objectName(), "frmTime");
    EXPECT_EQ(f.size(), QSize(265, 414));
    // The frame reads the 17 effects from the shipped English Time.txt.
    ASSERT_EQ(f.lst1->count(), 17); // Time.txt of the shipped English
    EXPECT_EQ(f.lst1->item(0)->text(), "Static");
    EXPECT_EQ(f.lst1->item(16)->text(), "Column wipe");
    EXPECT_EQ(f.lst1->currentRow(), 0);
    EXPECT_EQ(f.lst1->height(), 75);
    // Row 0 is show style 1. With it the speed bar stays off while the display-time bar works.
    EXPECT_FALSE(f.trckbrSpeed->isEnabled());
    EXPECT_TRUE(f.trckbrDelay->isEnabled());
    EXPECT_EQ(f.trckbrDelay->value(), 3);
    EXPECT_TRUE(f.rbGMini->isChecked());
    EXPECT_TRUE(f.rbGText->isChecked());
    EXPECT_TRUE(f.rb1->isChecked()); // CROSS OPTION yes
    EXPECT_TRUE(f.rb4->isChecked()); // REVERSED no
    EXPECT_TRUE(f.Editting);
    EXPECT_FALSE(f.ReEditting);
    EXPECT_TRUE(f.btnOK->isEnabled());
    // An untouched new entry comes back from GetVcl unchanged.
    EXPECT_EQ(f.GetVcl(), newEntry(TTime));
    // The cross shows the time itself: no content goes to it.
    ASSERT_EQ(s.host.crossPreviews.size(), 1u);
    const CrossPreview& p = s.host.crossPreviews.back();
    EXPECT_EQ(p.ProgramStyle, TTime);
    EXPECT_EQ(p.ProgramSpeed, 3);
    // Stored delay 3 becomes 5 on the cross, as in the rules test's conversion table.
    EXPECT_EQ(p.ProgramDelay, 5);
    EXPECT_EQ(p.ProgramFontSize, mbmid);
    EXPECT_EQ(p.ProramShowStyle, 1);
    EXPECT_FALSE(p.ProgramContent.has_value());
}

TEST(EditorFrames, EveryFrameShowsItsControlsWholeOneUnderTheOther)
{
    expectStacked(Shown<TfrmTime>(newEntry(TTime)).frame);
    expectStacked(Shown<TfrmTemp>(newEntry(TTem)).frame);
    expectStacked(Shown<TfrmData>(newEntry(TDate)).frame);
    TDataClass text = newEntry(TText1);
    // Style 1 shows the display-time group and style 3 the speed group. Both layouts must stack
    // cleanly with the same list and box heights.
    for (int style : {1, 3}) { // the display-time group, then the speed group
        text.ProramShowStyle = style;
        Shown<TfrmText1> s(text);
        expectStacked(s.frame);
        EXPECT_EQ(s.frame->lst1->height(), 62);
        EXPECT_EQ(s.frame->mmo1->height(), 63);
    }
}

TEST(TimeFrame, EffectTwoAndLaterEnableTheSpeedBarInTimeAndTemperature)
{
    const auto check = [](auto& s, const char* what) {
        auto& f = *s.frame;
        const std::vector<std::pair<int, bool>> steps = {
            {1, true}, {0, false}, {16, true}, {4, true}, {0, false}};
        for (const auto& [row, speed] : steps) {
            clickRow(f.lst1, row);
            EXPECT_EQ(f.FCurrentData.ProramShowStyle, row + 1) << what << row;
            EXPECT_EQ(f.trckbrSpeed->isEnabled(), speed) << what << row;
            EXPECT_EQ(f.lst1->currentRow(), row) << what;
            // Opened from the list: each change goes into the entry at once.
            EXPECT_EQ(s.host.list.record(0).ProramShowStyle, row + 1) << what;
            EXPECT_EQ(s.host.crossPreviews.back().ProramShowStyle, row + 1) << what;
        }
        EXPECT_TRUE(f.trckbrDelay->isEnabled()) << what;
    };
    Shown<TfrmTime> time(newEntry(TTime), true);
    check(time, "time");
    Shown<TfrmTemp> temp(newEntry(TTem), true);
    EXPECT_EQ(temp.frame->objectName(), "frmTemp");
    EXPECT_EQ(temp.frame->lst1->count(), 17); // Temp.txt
    check(temp, "temperature");
    // The caption still shows the entry's name after all these style changes.
    EXPECT_EQ(temp.host.list.caption(0), "1:Temperature");
}

TEST(TimeFrame, AClickBesideTheEffectsStoresStyleZero)
{
    // Any number of effects will do; with two there is room below them.
    Shown<TfrmTime> s(newEntry(TTime), true,
                      {{"language/ENGLISH/Time.txt", "Static\r\nBlink\r\n"}});
    QListWidget* l = s.frame->lst1;
    ASSERT_EQ(l->count(), 2);
    clickRow(l, 1);
    ASSERT_TRUE(s.frame->trckbrSpeed->isEnabled());
    const QPoint below(20, l->visualItemRect(l->item(1)).bottom() + 8);
    ASSERT_LT(below.y(), l->viewport()->height());
    // A click on empty space stores style 0 and clears the selection. It turns the speed bar off,
    // like style 1.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(s.frame->FCurrentData.ProramShowStyle, 0);
    EXPECT_EQ(s.host.list.record(0).ProramShowStyle, 0);
    EXPECT_FALSE(s.frame->trckbrSpeed->isEnabled());
    EXPECT_EQ(l->currentRow(), -1);
    EXPECT_EQ(s.host.crossPreviews.back().ProramShowStyle, 0);
}

TEST(TimeFrame, AMissingEffectListGivesAnEmptyListAndTheEditorStillWorks)
{
    TestAppDir app;
    // Without Temp.txt the list is empty and no prompt appears. Style 5 still enables the speed
    // bar and reaches the cross preview.
    QFile::remove(app.path("language/ENGLISH/Temp.txt"));
    FakeHost host;
    QWidget area;
    area.show();
    auto* frame = new TfrmTemp(&host, &area);
    frame->show();
    TDataClass entry = newEntry(TTem);
    entry.ProramShowStyle = 5;
    frame->init(entry);
    EXPECT_EQ(frame->lst1->count(), 0);
    EXPECT_EQ(frame->lst1->currentRow(), -1);
    EXPECT_TRUE(frame->trckbrSpeed->isEnabled()); // the entry's style, shown by its bars
    EXPECT_EQ(host.crossPreviews.back().ProramShowStyle, 5);
    frame->trckbrSpeed->setValue(4);
    EXPECT_EQ(frame->FCurrentData.ProgramSpeed, 4);
    EXPECT_TRUE(app.prompts.shown.empty());

    // An effect the list does not hold selects nothing; a later list shows it again.
    QFile::copy(QStringLiteral(ORVANE_DATA_DIR "/language/ENGLISH/Temp.txt"),
                app.path("language/ENGLISH/Temp.txt"));
    frame->hide();
    frame->show();
    EXPECT_EQ(frame->lst1->count(), 17);
    EXPECT_EQ(frame->lst1->currentRow(), 4);
}

TEST(DateFrame, StaticYesShowsTheShortDateStandingStillNoScrollsTheLongOne)
{
    Shown<TfrmData> s(newEntry(TDate), true);
    TfrmData& f = *s.frame;
    EXPECT_EQ(f.objectName(), "frmData");
    // The date frame has no effect list; two radio buttons choose the style instead.
    EXPECT_TRUE(f.findChildren<QListWidget*>().isEmpty());
    // Style 3: NO, only the speed matters.
    EXPECT_TRUE(f.rbStatic2->isChecked());
    EXPECT_TRUE(f.trckbrSpeed->isEnabled());
    EXPECT_FALSE(f.trckbrDelay->isEnabled());

    // Yes stores style 1 and the small font together: the delay bar works and the speed bar is
    // off.
    clickRadio(f.rbStatic1);
    EXPECT_EQ(f.FCurrentData.ProramShowStyle, 1);
    EXPECT_EQ(f.FCurrentData.ProgramFontSize, mbsmall);
    EXPECT_FALSE(f.trckbrSpeed->isEnabled());
    EXPECT_TRUE(f.trckbrDelay->isEnabled());
    EXPECT_EQ(s.host.list.record(0).ProramShowStyle, 1);
    EXPECT_EQ(s.host.list.record(0).ProgramFontSize, mbsmall);
    EXPECT_EQ(s.host.crossPreviews.back().ProgramFontSize, mbsmall);

    // No stores style 3 and the big font, and turns the bars the other way.
    clickRadio(f.rbStatic2);
    EXPECT_EQ(f.FCurrentData.ProramShowStyle, 3);
    EXPECT_EQ(f.FCurrentData.ProgramFontSize, mbbig);
    EXPECT_TRUE(f.trckbrSpeed->isEnabled());
    EXPECT_FALSE(f.trckbrDelay->isEnabled());
    EXPECT_EQ(s.host.list.record(0).ProgramFontSize, mbbig);

    // A style from a file that is neither: NO, as any style but 1.
    TDataClass odd = newEntry(TDate);
    // A style of 4 shows as No but is kept as 4 until a button is clicked.
    odd.ProramShowStyle = 4;
    f.init(odd);
    EXPECT_TRUE(f.rbStatic2->isChecked());
    EXPECT_EQ(f.FCurrentData.ProramShowStyle, 4);
}

TEST(TextFrame, EffectsOneAndTwoShowTheDisplayTimeThreeAndLaterTheSpeed)
{
    Shown<TfrmText1> s(newEntry(TText1), true);
    TfrmText1& f = *s.frame;
    ASSERT_EQ(f.lst1->count(), 4); // Text1.txt
    EXPECT_EQ(f.lst1->height(), 62);
    EXPECT_EQ(f.mmo1->height(), 63);
    EXPECT_EQ(f.edt1->text(), "TYPE YOUR TEXT BELOW");
    EXPECT_TRUE(f.edt1->isReadOnly());
    // The new text entry's style 3 selects row 2, so the speed group is shown.
    EXPECT_EQ(f.lst1->currentRow(), 2);
    EXPECT_TRUE(f.pnlDelayGround->isHidden());
    EXPECT_FALSE(f.pnlSpeedGround->isHidden());
    EXPECT_TRUE(f.trckbrSpeed->isVisible());
    const struct
    {
        int row; // -1: a click beside the effects
        bool speedShown;
    } steps[] = {{0, false}, {3, true}, {1, false}, {2, true}, {-1, false}};
    for (const auto& step : steps) {
        if (step.row >= 0)
            clickRow(f.lst1, step.row);
        else
            f.lst1Click(-1); // as a click beside the effects gives
        EXPECT_EQ(f.FCurrentData.ProramShowStyle, step.row + 1);
        EXPECT_EQ(s.host.list.record(0).ProramShowStyle, step.row + 1);
        // Exactly one of the two groups.
        EXPECT_EQ(f.pnlSpeedGround->isVisible(), step.speedShown) << step.row;
        EXPECT_EQ(f.pnlDelayGround->isVisible(), !step.speedShown) << step.row;
    }
}

TEST(TextFrame, OnlySevenBitCharactersCanBeTypedAndNoMoreThan900)
{
    // Five entries already in the list give this entry the name "Text.5".
    Shown<TfrmText1> s(newEntry(TText1, 5));
    TfrmText1& f = *s.frame;
    EXPECT_TRUE(f.mmo1->hasFocus()); // the caret in the box
    EXPECT_EQ(f.FCurrentData.ProgramName, "Text.5");

    // A character outside 7-bit ASCII is dropped when typed, even between accepted ones.
    type(f.mmo1, QString::fromUtf8("\u00e9"));
    EXPECT_EQ(f.mmo1->text(), "");
    EXPECT_EQ(f.FCurrentData.ProgramContent, "");
    type(f.mmo1, QString::fromUtf8("A\u00e9\u20acb"));
    EXPECT_EQ(f.mmo1->text(), "Ab");
    EXPECT_EQ(f.FCurrentData.ProgramContent, "Ab");
    ASSERT_TRUE(s.host.crossPreviews.back().ProgramContent.has_value());
    EXPECT_EQ(*s.host.crossPreviews.back().ProgramContent, "Ab"); // the text frame shows its text
    // None of Return, Enter or Shift+Return adds a line break.
    QTest::keyClick(f.mmo1, Qt::Key_Return);
    QTest::keyClick(f.mmo1, Qt::Key_Enter);
    QTest::keyClick(f.mmo1, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(f.mmo1->text(), "Ab");

    // Up to the 900th character; the 901st is refused, typed or pasted.
    type(f.mmo1, QString(897, 'x') + "yz");
    EXPECT_EQ(f.mmo1->text().size(), 900);
    EXPECT_TRUE(f.mmo1->text().endsWith("xy"));
    QApplication::clipboard()->setText("more");
    f.mmo1->paste();
    EXPECT_EQ(f.FCurrentData.ProgramContent.size(), 900);
    EXPECT_EQ(f.FCurrentData.ProgramContent, f.mmo1->text());
    // Room again once a character is gone.
    QTest::keyClick(f.mmo1, Qt::Key_Backspace);
    type(f.mmo1, "!?");
    EXPECT_TRUE(f.mmo1->text().endsWith("x!"));
    EXPECT_EQ(f.mmo1->text().size(), 900);
}

TEST(TextFrame, APastedTextIsTheOneTheBoxTheFileAndThePayloadCarry)
{
    Shown<TfrmText1> s(newEntry(TText1));
    TfrmText1& f = *s.frame;
    // 1000 characters: a line break, a character no byte holds, an accent a byte holds.
    const QString pasted = "Open\r\n" + QString::fromUtf8("\u20ac \u00e9 ") + QString(990, 'w');
    ASSERT_EQ(pasted.size(), 1000);
    const QString expected = "Open ? \u00e9 " + QString(891, 'w');
    ASSERT_EQ(expected, EntryText::carried(pasted));
    QApplication::clipboard()->setText(pasted);
    f.mmo1->paste();
    EXPECT_EQ(f.mmo1->text(), expected);
    EXPECT_EQ(f.FCurrentData.ProgramContent, expected);
    EXPECT_EQ(*s.host.crossPreviews.back().ProgramContent, expected);
    QTest::mouseClick(f.btnOK, Qt::LeftButton);
    ASSERT_EQ(s.host.list.count(), 1);
    EXPECT_EQ(s.host.list.record(0).ProgramContent, expected);

    QTemporaryDir dir;
    const QString file = dir.filePath("text.db");
    // Saving and reopening the program file keeps the same 900 characters.
    ASSERT_TRUE(ProgramFile::save(file, s.host.list.records(), {}));
    const ProgramFile::OpenResult back = ProgramFile::open(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.contents.entries.at(0).ProgramContent, expected);

    const std::vector<std::uint8_t> none;
    const PayloadResult payload = ProgramPayload(s.host.list.record(0), 1, {none, none});
    ASSERT_TRUE(payload.ok);
    // The text starts at byte 30 and fills the last 900 of the 930 bytes, one Latin-1 byte per
    // character, so é is the single byte 0xE9.
    ASSERT_EQ(payload.payload.size(), 930u);
    EXPECT_EQ(payload.payload[28], 0x03);
    EXPECT_EQ(payload.payload[29], 0x84);
    const QByteArray sent(reinterpret_cast<const char*>(payload.payload.data()) + 30, 900);
    EXPECT_EQ(sent, expected.toLatin1());
    EXPECT_EQ(sent.mid(0, 9), QByteArray("Open ? \xE9 "));

    // Pasted into a text that is already there: only what fits goes in.
    f.mmo1->selectAll();
    type(f.mmo1, "Hi ");
    QApplication::clipboard()->setText(QString::fromUtf8("two\nlines \u0416"));
    f.mmo1->paste();
    EXPECT_EQ(f.mmo1->text(), "Hi two lines ?");
    EXPECT_EQ(s.host.list.record(0).ProgramContent, "Hi two lines ?");
}

TEST(TextFrame, ShowingTheEntryAgainKeepsTheCaretWhereTheUserTypes)
{
    Shown<TfrmText1> s(newEntry(TText1), true);
    TfrmText1& f = *s.frame;
    type(f.mmo1, "HELLO");
    // Moves the caret to position 2, between "HE" and "LLO".
    QTextCursor c = f.mmo1->textCursor();
    c.setPosition(2);
    f.mmo1->setTextCursor(c);
    type(f.mmo1, "-");
    EXPECT_EQ(f.mmo1->text(), "HE-LLO");
    // After each change goes live into the list entry, the caret stays just after the typed "-",
    // at 3.
    EXPECT_EQ(f.mmo1->textCursor().position(), 3);
    EXPECT_EQ(s.host.list.record(0).ProgramContent, "HE-LLO");
    EXPECT_EQ(s.host.list.caption(0), "1:Text.0"); // the caption stays
}

TEST(EditorFrames, TranslatedWhenShownInEveryLanguage)
{
    TestAppDir app;
    FakeHost host;
    QWidget area;
    area.show();
    const struct
    {
        const char* language;
        const char* effect;
        const char* firstTimeEffect;
    } languages[] = {{"ENGLISH", "EFFECT", "Static"},
                     {"FRANCAIS", "EFFET", "Fixe"},
                     {"NEDERLANDS", "EFFECT", "Vast"},
                     {"ITALIANO", "EFFETTO", "Fisso"}};
    for (const auto& l : languages) {
        // The language is set before each pair of frames is made, so they translate themselves on
        // their first show.
        app.config.LanguageValue = l.language;
        auto time = std::make_unique<TfrmTime>(&host, &area);
        time->show();
        EXPECT_EQ(time->pnl1->text(), QString::fromUtf8(l.effect)) << l.language;
        EXPECT_EQ(time->lst1->item(0)->text(), QString::fromUtf8(l.firstTimeEffect));
        auto text = std::make_unique<TfrmText1>(&host, &area);
        text->show();
        // The read-only heading keeps the same English text in every language.
        EXPECT_EQ(text->edt1->text(), "TYPE YOUR TEXT BELOW"); // an edit field keeps its text
        EXPECT_EQ(text->lst1->count(), 4);
    }
    // Every text the frames look up is in every language (the colour radio buttons carry no
    // caption: their pictures say it).
    for (const auto& l : languages) {
        IniFile ini;
        ASSERT_TRUE(ini.load(
            QStringLiteral(ORVANE_DATA_DIR "/language/%1/%1.ini").arg(QLatin1String(l.language))));
        std::vector<std::unique_ptr<TEditorFrameBase>> frames;
        frames.push_back(std::make_unique<TfrmTime>(&host));
        frames.push_back(std::make_unique<TfrmTemp>(&host));
        frames.push_back(std::make_unique<TfrmData>(&host));
        frames.push_back(std::make_unique<TfrmText1>(&host));
        for (const auto& frame : frames) {
            for (const QString& key : frame->languageKeys()) {
                // Keys of the colour radio buttons are skipped, since those buttons show pictures
                // and no caption.
                if (!key.contains(QLatin1String(".rbG")) && !key.contains(QLatin1String(".rbW"))) {
                    EXPECT_TRUE(ini.hasKey("VCL", key)) << l.language << " " << key.toStdString();
                }
            }
        }
    }
}
