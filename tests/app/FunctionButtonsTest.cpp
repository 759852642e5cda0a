// TIME, DATA, TEMP. and TEXT1: enabled only with AllFunctions, each starting a new entry in its
// editor; entries of those kinds opened from the list in their editors; and a program of a
// text and the time built with them and sent to the simulated crosses.
#include "app/AppWindows.h"
#include "app/TMainFrm.h"
#include "core/SendState.h"
#include "editors/EntryTextBox.h"
#include "editors/FrameData.h"
#include "editors/FrameTemp.h"
#include "editors/FrameText1.h"
#include "editors/FrameTime.h"
#include "link/DeviceLink.h"
#include "link/SimTransmitter.h"
#include "support/TestAppDir.h"
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Builds a main window from a fresh AppWindows with its dialogs stubbed out. The members are built
// in declaration order, so the TestAppDir exists before the windows and is destroyed after them.
struct App
{
    explicit App(bool allFunctions)
    {
        // Stands in for the cross selection: it sets the global TargetSerialList to the one serial
        // the tests use and reports success, so sending goes ahead without a dialog.
        windows.selectCrosses = [] {
            TargetSerialList = "QV014-0001";
            return true;
        };
        main = windows.mainFrm();
        // The window is never shown; each request is only counted. The lambda holds this, so the
        // App must stay where it was built for as long as the window lives.
        main->showAnimationWnd = [this] { ++animationWindows; };
        main->OpenDialog1 = [](const QString&) { return QString(); }; // cancelled
        main->setAllFunctions(allFunctions);
        main->show();
        // The window must be exposed before the tests send focus, key and mouse events to its
        // widgets. EXPECT is used here so a failure is still reported.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    }
    // Lists the enabled state of btnfunc[1] to btnfunc[6] in that order, so element 0 is button 1.
    // btnfunc[0] is never read.
    std::vector<bool> functionButtons() const
    {
        std::vector<bool> on;
        for (int i = 1; i <= 6; ++i)
            on.push_back(main->btnfunc[i]->isEnabled());
        return on;
    }
    // Returns the first of buttons 1 to 6 whose dynamic "current" property is true, or 0 when none
    // is marked. If two were marked, the lower one would be reported.
    int currentButton() const
    {
        for (int i = 1; i <= 6; ++i)
            if (main->btnfunc[i]->property("current").toBool())
                return i;
        return 0;
    }
    TestAppDir app;
    AppWindows windows;
    TMainFrm* main = nullptr;
    int animationWindows = 0;
};

// Builds an entry as a stored program would hold it. Its speed of 2, delay of 4 and show style of
// 3 differ from the new-entry defaults of 3 and 3, so a test can tell a loaded entry from a fresh
// one. Text entries get the fixed name "Text.0"; every other kind uses its content as its name.
TDataClass entryOf(TProgram kind, const QString& content)
{
    TDataClass e;
    e.ProgramStyle = kind;
    e.ProgramName = kind == TText1 ? QStringLiteral("Text.0") : content;
    e.ProgramContent = content;
    e.ProgramSpeed = 2;
    e.ProgramDelay = 4;
    e.ProramShowStyle = 3;
    e.ProgramFontSize = kind == TDate ? mbbig : kind == TText1 ? mbsmall : mbmid;
    return e;
}
} // namespace

TEST(FunctionButtons, AsDeliveredOnlyAnimationIsEnabled)
{
    // Each click runs on its own App, so the states seen after btn1 and after btn2 do not mix.
    App a(false);
    a.main->btn1->click();
    EXPECT_EQ(a.functionButtons(), (std::vector<bool>{true, false, false, false, false, false}));
    App b(false);
    b.main->btn2->click();
    // After btn2 the second area is enabled, but none of the six function buttons are.
    EXPECT_TRUE(b.main->Area_B->isEnabled());
    EXPECT_EQ(b.functionButtons(), (std::vector<bool>(6, false)));
}

TEST(FunctionButtons, WithAllFunctionsCreateAndOpenEnableTimeDateTemperatureAndText)
{
    App a(true);
    EXPECT_EQ(a.functionButtons(), (std::vector<bool>(6, false))); // not before a program
    a.main->btn1->click();
    EXPECT_EQ(a.animationWindows, 1);
    EXPECT_EQ(a.functionButtons(), (std::vector<bool>{true, true, true, true, true, false}));

    // A fresh App, so that btn2 is the first click this window sees.
    App b(true);
    b.main->btn2->click(); // ANIMATION stays as OPEN AN EXISTING PROGRAM leaves it
    EXPECT_EQ(b.functionButtons(), (std::vector<bool>{false, true, true, true, true, false}));

    // TEXT2 has no handler, even when enabled.
    b.main->btnfunc[6]->setEnabled(true);
    // The button was enabled by hand just above; clicking it leaves no frame open and marks no
    // button as current.
    b.main->btnfunc[6]->click();
    EXPECT_EQ(b.main->FCurrentfrm, nullptr);
    EXPECT_EQ(b.currentButton(), 0);
}

TEST(FunctionButtons, EachStartsANewEntryInItsEditor)
{
    App a(true);
    a.main->btn1->click();
    // Three entries are added first, so the four entries added below become the 4th to 7th, and
    // each caption starts with its position in the list, as in "4:Time".
    for (int i = 0; i < 3; ++i)
        a.main->AddToList(entryOf(TTime, "Time"));
    // The expected editor class, new-entry values and caption after OK for each function button.
    const struct
    {
        int button;
        const char* frameClass;
        TProgram kind;
        const char* name;
        const char* content;
        TProgramFontSizeAAA size;
        int showStyle;
        const char* caption; // in the list after OK
    } cases[] = {
        {2, "TfrmTime", TTime, "Time", "Time", mbmid, 1, "4:Time"},
        {3, "TfrmData", TDate, "DATE", "DATE", mbbig, 3, "5:DATE"},
        {4, "TfrmTemp", TTem, "Temperature", "Temperature", mbmid, 1, "6:Temperature"},
        {5, "TfrmText1", TText1, "Text.6", "", mbsmall, 3, "7:Text.6"},
    };
    // All cases run on one window, so the entries pile up and each OK appends one row at the end
    // of the list.
    for (const auto& c : cases) {
        a.main->btnfunc[c.button]->click();
        auto* frame = qobject_cast<TEditorFrameBase*>(a.main->FCurrentfrm);
        ASSERT_TRUE(frame) << c.button;
        EXPECT_EQ(a.main->FCurrentfrmClassName, QLatin1String(c.frameClass));
        EXPECT_EQ(frame->parentWidget(), a.main->pnl2);
        EXPECT_EQ(frame->pos(), QPoint(0, 3)); // centred in 265 x 421
        EXPECT_EQ(a.currentButton(), c.button);
        // The values any new entry starts with: speed and delay 3, lime mini cross and text,
        // ticked and not reversed. Only the kind, name, content, glyph size and show style change
        // per button.
        TDataClass expected;
        expected.ProgramStyle = c.kind;
        expected.ProgramName = QLatin1String(c.name);
        expected.ProgramContent = QLatin1String(c.content);
        expected.ProgramSpeed = 3;
        expected.ProgramDelay = 3;
        expected.MiniCrossVisible = true;
        expected.MiniCrossColor = clLime;
        expected.TextColor = clLime;
        expected.ProgramFontSize = c.size;
        expected.ProramShowStyle = c.showStyle;
        expected.ProgramReversed = false;
        expected.ProgramChecked = true;
        EXPECT_EQ(frame->GetVcl(), expected) << c.button;
        // A new entry is in Editting but not yet in ReEditting. After OK it switches to
        // ReEditting, and the same frame stays bound to the row it appended.
        EXPECT_TRUE(frame->Editting);
        EXPECT_FALSE(frame->ReEditting);
        ASSERT_TRUE(frame->btnOK->isEnabled());
        frame->btnOK->click();
        EXPECT_EQ(a.main->chklst1->item(a.main->chklst1->count() - 1)->text(),
                  QLatin1String(c.caption));
        EXPECT_EQ(a.main->FCurrentfrm, frame); // the frame follows the entry it added
        EXPECT_TRUE(frame->ReEditting);
    }
    // The text frame, bound to its new entry, writes into it.
    auto* text = qobject_cast<TfrmText1*>(a.main->FCurrentfrm);
    ASSERT_TRUE(text);
    // Typed keys reach the record at once, with no second OK, and the caption keeps the entry's
    // name.
    QTest::keyClicks(text->mmo1, "OPEN");
    EXPECT_EQ(a.main->programList().record(6).ProgramContent, "OPEN");
    EXPECT_EQ(a.main->chklst1->item(6)->text(), "7:Text.6");
}

TEST(FunctionButtons, ClickedEntriesOpenInTheirEditorsForLiveEditing)
{
    App a(false); // the editors open from the list whatever the switch says
    a.main->btn2->click();
    const struct
    {
        TProgram kind;
        const char* frameClass;
        int button;
    } cases[] = {{TTime, "TfrmTime", 2},
                 {TDate, "TfrmData", 3},
                 {TTem, "TfrmTemp", 4},
                 {TText1, "TfrmText1", 5}};
    // The entries land in rows 0 to 3 in the same order as the cases, so the row number also picks
    // the case.
    for (const auto& c : cases)
        a.main->AddToList(entryOf(c.kind, "x"));
    for (int row = 0; row < 4; ++row) {
        const auto& c = cases[row];
        // setCurrentRow emits no click, so the list's click handler is called directly.
        a.main->chklst1->setCurrentRow(row);
        a.main->chklst1Click();
        auto* frame = qobject_cast<TEditorFrameBase*>(a.main->FCurrentfrm);
        ASSERT_TRUE(frame) << row;
        EXPECT_EQ(a.main->FCurrentfrmClassName, QLatin1String(c.frameClass));
        EXPECT_EQ(a.currentButton(), c.button);
        EXPECT_TRUE(frame->Editting);
        EXPECT_TRUE(frame->ReEditting);
        // The entry is already in the list, so there is nothing to confirm and OK stays disabled.
        EXPECT_FALSE(frame->btnOK->isEnabled());
        // The sliders show the stored 2 and 4, not the defaults of 3 that a new entry would get.
        EXPECT_EQ(frame->trckbrSpeed->value(), 2);
        EXPECT_EQ(frame->trckbrDelay->value(), 4);
        // Clicks 7 pixels in from the left, at mid height, on the button's indicator side. The
        // change is written to the record at once and leaves the other fields, such as the speed,
        // as they were.
        QTest::mouseClick(frame->rb2, Qt::LeftButton, {}, QPoint(7, frame->rb2->height() / 2));
        EXPECT_FALSE(a.main->programList().record(row).MiniCrossVisible) << row;
        EXPECT_EQ(a.main->programList().record(row).ProgramSpeed, 2);
    }
}

TEST(FunctionButtons, AProgramOfATextAndTheTimeReachesTheCrosses)
{
    // SimTransmitter is declared before App, so the windows that startHid hands it to are
    // destroyed first.
    SimTransmitter sim; // outlives the windows
    sim.addCross("QV014-0001");
    sim.plug();
    App a(true);
    // The master cross is the same serial the simulator holds and the stub above selects.
    a.app.config.MasterCrossValue = QStringLiteral("QV014-0001");
    a.main->startHid(sim);
    a.main->deviceLink()->setAckTimeout(200);
    // btn1 starts a program, which enables the function buttons.
    a.main->btn1->click();

    a.main->btnfunc[5]->click();
    auto* text = qobject_cast<TfrmText1*>(a.main->FCurrentfrm);
    ASSERT_TRUE(text);
    // The text editor puts the focus in its memo, so the key clicks below land there without a
    // click first.
    EXPECT_TRUE(text->mmo1->hasFocus());
    QTest::keyClicks(text->mmo1, "OPEN 9-19");
    QTest::mouseClick(text->btnOK, Qt::LeftButton);

    a.main->btnfunc[2]->click();
    auto* time = qobject_cast<TfrmTime*>(a.main->FCurrentfrm);
    ASSERT_TRUE(time);
    // The third row of the effects list is clicked through the viewport at that row's centre, as a
    // user would click it.
    QListWidget* effects = time->lst1;
    QTest::mouseClick(effects->viewport(), Qt::LeftButton, {},
                      effects->visualItemRect(effects->item(2)).center()); // scroll left
    time->trckbrSpeed->setValue(5);
    QTest::mouseClick(time->btnOK, Qt::LeftButton);
    // The text was confirmed first, so it is entry 1 and the time is entry 2.
    ASSERT_EQ(a.main->chklst1->count(), 2);
    EXPECT_EQ(a.main->chklst1->item(0)->text(), "1:Text.0");
    EXPECT_EQ(a.main->chklst1->item(1)->text(), "2:Time");

    TargetSerialList = "QV014-0001";
    a.main->SendProgram();
    std::vector<QByteArray> programs;
    // Keeps the frames of a single command, turned into upper-case hex with spaces, so they can be
    // compared with the strings below.
    for (const SimTransmitter::Frame& f : sim.frames)
        if (f.command == 0xC8)
            programs.push_back(f.payload.toHex(' ').toUpper());
    ASSERT_EQ(programs.size(), 2u);
    // Fifteen zero bytes in the same hex form, spliced into both expected payloads.
    const QByteArray reserved = QByteArray(15, '\0').toHex(' ').toUpper();
    // The text: entry 1, ticked, scroll left (FF), speed 3 and delay 3 as 3 and 5, small
    // glyphs, green mini cross, text code F5, green text, 9 characters.
    EXPECT_EQ(programs[0], "01 00 FF FF 00 00 03 05 01 01 F5 01 00 " + reserved +
                               " 00 09 4F 50 45 4E 20 39 2D 31 39");
    // The time: entry 2, style 3, speed level 5 (1), medium glyphs, code F3, no content.
    EXPECT_EQ(programs[1], "02 00 03 03 00 00 01 05 02 01 F3 01 00 " + reserved + " 00 00");
}

// The main window with each editor open, in every language; with ORVANE_GRAB_DIR set, each is
// saved there to be looked at.
TEST(FunctionButtons, TheEditorsRenderInEveryLanguage)
{
    App a(true);
    a.main->btn1->click();
    // The language is stored in the configuration and also applied to the open windows before the
    // editors are opened again.
    for (const char* language : {"ENGLISH", "FRANCAIS", "NEDERLANDS", "ITALIANO"}) {
        a.app.config.LanguageValue = language;
        a.windows.SetLanguage(language);
        for (int button = 2; button <= 5; ++button) {
            // Each click opens that button's editor in place of the one opened before.
            a.main->btnfunc[button]->click();
            auto* frame = qobject_cast<TEditorFrameBase*>(a.main->FCurrentfrm);
            ASSERT_TRUE(frame);
            // Only the text editor is given text, so its preview has something to show.
            if (auto* text = qobject_cast<TfrmText1*>(frame))
                QTest::keyClicks(text->mmo1, "PHARMACY OPEN 9-19");
            EXPECT_TRUE(frame->isVisible());
            EXPECT_FALSE(frame->btnOK->text().isEmpty());
            // The whole main window is grabbed, with the editor panel inside it.
            const QImage image = a.main->grab().toImage();
            EXPECT_FALSE(image.isNull());
            if (qEnvironmentVariableIsSet("ORVANE_GRAB_DIR"))
                image.save(qEnvironmentVariable("ORVANE_GRAB_DIR") + "/MainFrm-" +
                           frame->objectName() + "-" + language + ".png");
        }
    }
}
