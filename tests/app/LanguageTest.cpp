/*
 * Exercises translation and the main window's program list. The shipped language files are
 * compared key by key with English and with the keys the windows look up, while other tests write
 * small ini files into a fresh TestAppDir folder and run ApplyLanguage on a window to check which
 * texts change. MessageTexts is process-wide state, so tests set or clear the messages they read
 * before acting. The language window and program-list tests swap the window's hooks
 * (applyLanguage, createEditorFrame, showBrightnessWndToComplete, sendProgram) for lambdas and
 * answer its questions through the queued prompt answers.
 */
#include "app/AppWindows.h"
#include "app/TMainFrm.h"
#include "app/TfrmAboutWnd.h"
#include "app/TfrmLanguageWnd.h"
#include "core/MessageTexts.h"
#include "core/SendState.h"
#include "support/TestAppDir.h"
#include "ui/ApplyLanguage.h"
#include "ui/ControlKind.h"
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// The shipped folders; each must carry exactly the ini keys of ENGLISH, which is listed too.
const QStringList kLanguages = {"ENGLISH", "FRANCAIS", "NEDERLANDS", "ITALIANO"};

// Folder and file share the language name, so FRANCAIS gives language/FRANCAIS/FRANCAIS.ini under
// the data folder.
QString iniPath(const QString& l)
{
    return QStringLiteral(ORVANE_DATA_DIR "/language/%1/%1.ini").arg(l);
}

// Flattens a file into Section/Key strings so two languages compare as sets; a file that fails to
// load records a failure instead of stopping the test.
QSet<QString> keysOf(const QString& language)
{
    IniFile ini;
    EXPECT_TRUE(ini.load(iniPath(language)));
    QSet<QString> keys;
    for (const QString& s : ini.sections())
        for (const QString& k : ini.keys(s))
            keys << s + "/" + k;
    return keys;
}

// Every visible text of a window and its children, with where it came from.
QStringList textsOf(QWidget* w)
{
    // The title comes first; a button gives its text and tooltip, and objects of none of the four
    // kinds add nothing.
    QStringList out{w->windowTitle()};
    for (QObject* o : w->findChildren<QObject*>()) {
        if (auto* b = qobject_cast<QAbstractButton*>(o))
            out << b->text() << b->toolTip();
        else if (auto* l = qobject_cast<QLabel*>(o))
            out << l->text();
        else if (auto* a = qobject_cast<QAction*>(o))
            out << a->text();
        else if (auto* m = qobject_cast<QMenu*>(o))
            out << m->title();
    }
    // Empty texts, such as unset tooltips, are dropped so they never count as shared between
    // languages.
    out.removeAll(QString());
    return out;
}

// An editor frame that keeps the record it is initialised with and offers a plain push button as
// its OK button, so tests can see which entry a frame was bound to and whether OK was disabled.
class DummyFrame : public TEditorFrame
{
public:
    DummyFrame()
    {
        ok = new QPushButton(this);
        // The fixed width of 200 makes the centring check computable: the frame's x must equal
        // (pnl2 width - 200) / 2.
        resize(200, 100);
    }
    void init(const TDataClass& d) override { seen = d; }
    QPushButton* okButton() const override { return ok; }
    TDataClass seen;
    QPushButton* ok;
};
} // namespace

TEST(LanguageFiles, SameKeysInEveryLanguageAndEveryWindowCovered)
{
    const QSet<QString> english = keysOf("ENGLISH");
    for (const QString& l : kLanguages)
        EXPECT_EQ(keysOf(l), english) << l.toStdString();
    // Each message the code knows must have a [Message] line, and the editor's close question its
    // own [NewMessage] line.
    for (const QString& k : MessageTexts::keys())
        EXPECT_TRUE(english.contains("Message/" + k)) << k.toStdString();
    EXPECT_TRUE(english.contains("NewMessage/AskTimeClose"));

    TestAppDir app;
    AppWindows windows;
    // languageKeysOf gives the keys a window looks up; they live under [VCL].
    for (QWidget* w : windows.all())
        for (const QString& key : languageKeysOf(w))
            EXPECT_TRUE(english.contains("VCL/" + key)) << "missing key " << key.toStdString();

    for (const QString& l : kLanguages)
        for (const char* list : {"Time.txt", "Temp.txt", "Text1.txt"}) {
            QFile f(QStringLiteral(ORVANE_DATA_DIR "/language/%1/%2").arg(l, QLatin1String(list)));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // Empty lines are skipped, so a trailing newline does not count: Text1.txt must hold 4
            // lines, Time.txt and Temp.txt 17.
            const int lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts).size();
            EXPECT_EQ(lines, QLatin1String(list) == QLatin1String("Text1.txt") ? 4 : 17)
                << l.toStdString() << list;
        }
}

TEST(Language, MainCaptionIsSystemCaptionAndLanguagePart)
{
    TestAppDir app;
    TMainFrm w;
    // The title is built as lbl4's text followed by MainFrm.Caption; applying each file twice
    // shows the suffix replaces rather than accumulates, and a file without the key leaves lbl4's
    // text alone.
    w.lbl4->setText("Orvane 2.0 Pro");
    app.write("language/X/X.ini", "[VCL]\nMainFrm.Caption= – Editor\n");
    ApplyLanguage("X", &w);
    ApplyLanguage("X", &w);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Orvane 2.0 Pro – Editor"));
    app.write("language/Y/Y.ini", "[Message]\nSystemMSG=Hi\n");
    ApplyLanguage("Y", &w);
    ApplyLanguage("Y", &w);
    EXPECT_EQ(w.windowTitle(), "Orvane 2.0 Pro");
}

TEST(Language, MessageOnlyFileChangesOnlyMessagesAndPreviewButton)
{
    TestAppDir app;
    TMainFrm w;
    // btn1 has no key in this file, so its text must survive; StartPreview from [Message] lands on
    // btnlist5.
    const QString before = w.btn1->text();
    // Set beforehand so the file's effect on keys it lacks is visible.
    MessageTexts::set("RandomEnable_C1", "old paragraph");
    MessageTexts::set("Sending", "old sending");
    app.write("language/M/M.ini", "[Message]\nStartPreview=SEE IT\nDeleteALL=Wipe?\n");
    ApplyLanguage("M", &w);
    EXPECT_EQ(w.btn1->text(), before);
    EXPECT_EQ(w.btnlist5->text(), "SEE IT");
    EXPECT_EQ(MessageTexts::text("DeleteALL"), "Wipe?");
    EXPECT_EQ(MessageTexts::text("Sending"), "old sending"); // missing keys keep their text
    EXPECT_EQ(MessageTexts::text("RandomEnable_C1"), "");    // except the random-play texts

    // A missing file changes nothing but the background.
    ApplyLanguage("Nowhere", &w);
    EXPECT_EQ(w.btnlist5->text(), "SEE IT");
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));
}

TEST(Language, RulesByKindIncludingItemsAndFlatRadioGroups)
{
    TestAppDir app;
    QWidget win;
    win.setObjectName("frmTest");
    // Keys are window name, control name and property, as in frmTest.cbItems.0; the ControlKind
    // chooses which properties a control takes.
    auto* combo = named(new QComboBox(&win), "cb", ControlKind::ItemList);
    combo->addItems({"one", "two"});
    auto* flat = named(new QGroupBox(&win), "rg", ControlKind::FlatRadioGroup);
    new QRadioButton("a", flat);
    new QRadioButton("b", flat);
    auto* tool = named(new QPushButton("keep", &win), "tb", ControlKind::ToolButton);
    auto* edit = named(new QWidget(&win), "le", ControlKind::LabeledEdit);
    auto* editLabel = new QLabel("label", &win);
    // The labeled edit reaches its label through the editLabel property, which is where
    // EditLabel.Caption is written.
    edit->setProperty("editLabel", QVariant::fromValue<QObject*>(editLabel));
    auto* frame = new DummyFrame;
    frame->setParent(&win);
    // This label has a key, but as a child of a TEditorFrame it must keep its text.
    auto* inFrame = named(new QLabel("frame text", frame), "lblInFrame", ControlKind::Label);

    // Radio items are numbered in child order: Items[0] goes to button a, Items[1] to button b.
    app.write(
        "language/K/K.ini",
        QString::fromUtf8(
            "[VCL]\nfrmTest.Caption=Fenêtre\nfrmTest.cbItems.0=un\nfrmTest.cbItems.1=deux\n"
            "frmTest.rg.Properties.Items[0].Caption=A!\nfrmTest.rg.Properties.Items[1].Caption=B!\n"
            "frmTest.tb.Caption=no\nfrmTest.tb.Hint=tip\nfrmTest.le.EditLabel.Caption=Nom\n"
            "frmTest.lblInFrame.Caption=never\n")
            .toUtf8());
    ApplyLanguage("K", &win);
    EXPECT_EQ(win.windowTitle(), QString::fromUtf8("Fenêtre"));
    EXPECT_EQ(combo->itemText(0), "un");
    EXPECT_EQ(combo->itemText(1), "deux");
    const auto radios = flat->findChildren<QRadioButton*>();
    EXPECT_EQ(radios[0]->text(), "A!");
    EXPECT_EQ(radios[1]->text(), "B!");
    EXPECT_EQ(tool->text(), "keep"); // a tool button takes its hint only
    EXPECT_EQ(tool->toolTip(), "tip");
    EXPECT_EQ(editLabel->text(), "Nom");
    EXPECT_EQ(inFrame->text(), "frame text"); // editor frames translate themselves
}

TEST(Language, AccentsSurviveEveryEncoding)
{
    TestAppDir app;
    const QString text = QString::fromUtf8("Réglages à l'écran");
    // Three encodings of the same text: UTF-8, UTF-16 with the FF FE byte order mark and CRLF line
    // ends, and a single-byte file ending in a line without '=' and an unclosed section, both of
    // which must be skipped.
    QByteArray utf16("\xFF\xFE", 2);
    const QString body = "[Message]\r\nSystemMSG=" + text + "\r\n";
    // The body's 16-bit units are appended as raw bytes, two per character.
    utf16.append(reinterpret_cast<const char*>(body.utf16()), body.size() * 2);
    const QByteArray files[] = {("[Message]\nSystemMSG=" + text + "\n").toUtf8(), utf16,
                                QByteArray("[Message]\nSystemMSG=R\xE9glages \xE0 l'\xE9"
                                           "cran\nbroken line without equals\n[half")};
    for (const QByteArray& bytes : files) {
        // Cleared each time so a value left by the previous file cannot pass the check.
        MessageTexts::clear();
        app.write("language/E/E.ini", bytes);
        QWidget w;
        ApplyLanguage("E", &w);
        EXPECT_EQ(MessageTexts::text("SystemMSG"), text);
    }
}

TEST(Language, FrenchLeavesNoEnglishTextOnTheMainWindow)
{
    TestAppDir app;
    AppWindows windows;
    windows.SetLanguage("ENGLISH");
    const QStringList english = textsOf(windows.mainFrm());
    windows.SetLanguage("FRANCAIS");
    const QStringList french = textsOf(windows.mainFrm());
    // The same word in both (the settings windows, children of the main window, count too).
    const QSet<QString> same = {"FAQ", "TEMP.", "Contour", "DATE", "ANIMATION", "Orvane", "℃"};
    // A text without a letter (a time, a separator, a sign, "?") belongs to no language.
    const auto hasLetter = [](const QString& t) {
        return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
    };
    // A French text counts as untranslated when English shows the same string, it is not a shared
    // word, and it has a letter.
    for (const QString& t : french)
        if (english.contains(t) && !same.contains(t) && hasLetter(t))
            ADD_FAILURE() << "still English: " << t.toStdString();
    // Spot checks that btn1 and the Tools menu title carry the French texts.
    EXPECT_EQ(windows.mainFrm()->btn1->text(), QString::fromUtf8("CRÉER UN NOUVEAU PROGRAMME"));
    EXPECT_EQ(windows.mainFrm()->Tools1->title(), "Outils");
}

TEST(LanguageWindow, ListsSortedFoldersAndPreselectsSensibly)
{
    TestAppDir app;
    // An extra folder with a non-ASCII name shows that every folder is listed and sorted, not only
    // the four shipped ones.
    QDir(app.path("language")).mkpath(QString::fromUtf8("Español de México"));
    TfrmLanguageWnd w;
    // The configured value is matched ignoring case; a value with no folder, or none at all, falls
    // back to FRANCAIS.
    const struct
    {
        const char* current;
        const char* preselected;
    } cases[] = {{"English", "ENGLISH"},
                 {"italiano", "ITALIANO"},
                 {"Deutsch", "FRANCAIS"},
                 {"", "FRANCAIS"}};
    for (const auto& c : cases) {
        app.config.LanguageValue = c.current;
        w.fillLanguages();
        EXPECT_EQ(w.languagecombobox->currentText(), c.preselected);
        // OK is enabled whenever something is preselected.
        EXPECT_TRUE(w.Button1->isEnabled());
    }
    QStringList items;
    for (int i = 0; i < w.languagecombobox->count(); ++i)
        items << w.languagecombobox->itemText(i);
    EXPECT_EQ(items, (QStringList{"ENGLISH", QString::fromUtf8("Español de México"), "FRANCAIS",
                                  "ITALIANO", "NEDERLANDS"}));

    // Mixed-case French folder, and no French at all.
    QDir(app.path("language/FRANCAIS")).removeRecursively();
    QDir(app.path("language")).mkpath("Francais");
    app.config.LanguageValue = "Deutsch";
    w.fillLanguages();
    EXPECT_EQ(w.languagecombobox->currentText(), "Francais");
    QDir(app.path("language/Francais")).removeRecursively();
    w.fillLanguages();
    // With no French folder an unknown value preselects nothing, which disables OK.
    EXPECT_EQ(w.languagecombobox->currentIndex(), -1);
    EXPECT_FALSE(w.Button1->isEnabled());
}

TEST(LanguageWindow, OkStoresSavesAndApplies)
{
    TestAppDir app;
    QDir(app.path("language")).mkpath(QString::fromUtf8("Español de México"));
    QString applied;
    TfrmLanguageWnd w;
    // Records the applied name instead of retranslating the windows.
    w.applyLanguage = [&](const QString& l) { applied = l; };
    // Differs from the folder name only in case, accented letters included; showing the window
    // fills the list.
    app.config.LanguageValue = QString::fromUtf8("español de méxico");
    w.show();
    EXPECT_EQ(w.languagecombobox->currentText(), QString::fromUtf8("Español de México"));
    // OK applies and stores the folder's own spelling, hides the window and writes
    // CrossConfig.ini, read back here by a separate options object.
    w.Button1->click();
    EXPECT_EQ(applied, QString::fromUtf8("Español de México"));
    EXPECT_FALSE(w.isVisible());
    TIniCrossConfigOptions reread;
    reread.LoadFromFile(app.path("CrossConfig.ini"));
    EXPECT_EQ(reread.LanguageValue, QString::fromUtf8("Español de México"));
}

TEST(MainWindowList, ButtonsQuestionsAndTheMendedChoices)
{
    TestAppDir app;
    MessageTexts::set("DeleteALL", "Delete all?");
    MessageTexts::set("SystemMSG", "Orvane");
    TMainFrm w;
    // Every frame the list opens is a DummyFrame, whatever the entry's kind.
    w.createEditorFrame = [](TProgram) { return new DummyFrame; };
    for (const char* name : {"A", "B", "C"}) {
        TDataClass d;
        d.ProgramStyle = TAnimation;
        d.ProgramName = "1";
        d.ProgramContent = name;
        EXPECT_TRUE(w.AddToList(d));
    }
    EXPECT_TRUE(w.Area_C->isEnabled());
    EXPECT_TRUE(w.btnlist[1]->isEnabled());
    EXPECT_EQ(w.chklst1->count(), 3);
    // Entries show as position:content, and positions renumber after a delete: C moves from 3:C to
    // 2:C.
    EXPECT_EQ(w.chklst1->item(2)->text(), "3:C");

    // Clicking an entry binds a frame to it; deleting that entry closes the frame.
    w.chklst1->setCurrentRow(1);
    w.chklst1Click();
    auto* frame = static_cast<DummyFrame*>(w.FCurrentfrm);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->seen.ProgramContent, "B");
    // A frame opened from an existing entry is in re-edit mode with its OK button disabled, and is
    // centred horizontally in pnl2.
    EXPECT_TRUE(frame->ReEditting);
    EXPECT_FALSE(frame->ok->isEnabled());
    EXPECT_EQ((w.pnl2->width() - frame->width()) / 2, frame->x());
    w.btnlist1Click();
    EXPECT_EQ(w.FCurrentfrm, nullptr);
    EXPECT_EQ(w.chklst1->item(1)->text(), "2:C");
    // The highlight stays on row 1, which now holds C.
    EXPECT_EQ(w.chklst1->currentRow(), 1);

    // A check mark changed without a click on the entry reaches the record at once.
    w.chklst1->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(w.programList().record(0).ProgramChecked);

    // Clear asks first, No by default; No keeps everything.
    app.prompts.answers = {false};
    w.btnlist4Click();
    ASSERT_EQ(app.prompts.shown.size(), 1u);
    EXPECT_EQ(app.prompts.shown[0].text, "Delete all?");
    EXPECT_EQ(app.prompts.shown[0].caption, "Orvane");
    EXPECT_FALSE(app.prompts.shown[0].defaultYes);
    EXPECT_EQ(w.programList().count(), 2);
    app.prompts.answers = {true};
    w.btnlist4Click();
    EXPECT_EQ(w.programList().count(), 0);
    EXPECT_FALSE(w.Area_C->isEnabled());
    // Both do nothing on an empty list; the clear asks no third question, so two prompts remain.
    w.btnlist1Click(); // empty list: nothing happens
    w.btnlist4Click();
    EXPECT_EQ(app.prompts.shown.size(), 2u);
}

TEST(MainWindowList, CompleteWithoutTransmitterReportsPortOpenError)
{
    TestAppDir app;
    MessageTexts::set("Savehint", "Save?");
    MessageTexts::set("Sendhint", "Send?");
    MessageTexts::set("PortOpenError", "No transmitter.");
    TMainFrm w;
    TDataClass d;
    d.ProgramStyle = TTime;
    w.AddToList(d);
    bool completingDuringBrightness = false;
    // Records CompletingProgram while the brightness step runs; it must be set then and cleared
    // once the command ends.
    w.showBrightnessWndToComplete = [&] {
        completingDuringBrightness = CompletingProgram;
        return true;
    };
    int sent = 0;
    w.sendProgram = [&] { ++sent; };
    // No to saving, Yes to sending; the third prompt is a plain message and needs no answer, and
    // with no transmitter sendProgram never runs.
    app.prompts.answers = {false, true};
    w.btnlist6->click();
    ASSERT_EQ(app.prompts.shown.size(), 3u);
    EXPECT_EQ(app.prompts.shown[0].text, "Save?");
    EXPECT_FALSE(app.prompts.shown[0].defaultYes);
    EXPECT_EQ(app.prompts.shown[1].text, "Send?");
    EXPECT_EQ(app.prompts.shown[2].text, "No transmitter.");
    EXPECT_FALSE(app.prompts.shown[2].isQuestion);
    EXPECT_EQ(sent, 0);
    EXPECT_TRUE(completingDuringBrightness);
    EXPECT_FALSE(CompletingProgram);

    // Cancelling the brightness window asks nothing.
    app.prompts.shown.clear();
    // Returning false means the brightness window was cancelled.
    w.showBrightnessWndToComplete = [] { return false; };
    w.btnlist6->click();
    EXPECT_TRUE(app.prompts.shown.empty());
}

TEST(Language, ListAndComboBoxesTakeTheirTextFromCaption)
{
    TestAppDir app;
    QWidget win;
    win.setObjectName("frmTest");
    auto* combo = named(new QComboBox(&win), "cb", ControlKind::ItemList);
    combo->addItems({"one", "two", "three"});
    auto* list = named(new QListWidget(&win), "lb", ControlKind::ItemList);
    list->addItems({"x", "y"});
    // cbItems.1 renames the second item to deux, and the Caption then selects the item with that
    // text; for the list, Caption y selects y.
    app.write("language/K/K.ini",
              "[VCL]\nfrmTest.cbItems.1=deux\nfrmTest.cb.Caption=deux\nfrmTest.lb.Caption=y\n");
    ApplyLanguage("K", &win);
    EXPECT_EQ(combo->currentText(), "deux");
    EXPECT_EQ(list->currentItem() ? list->currentItem()->text() : QString(), "y");
    // A text that is none of the items leaves a list-only box as it was.
    app.write("language/K/K.ini", "[VCL]\nfrmTest.cb.Caption=zero\n");
    ApplyLanguage("K", &win);
    EXPECT_EQ(combo->currentText(), "deux");
}

TEST(Language, TheTwoAskTimeCloseTextsStayApart)
{
    TestAppDir app;
    // The same key in two sections: [Message] feeds AskTimeClose, [NewMessage] the separate
    // NewMessageAskTimeClose slot.
    app.write("language/K/K.ini", "[Message]\nAskTimeClose=Opening hours help\n"
                                  "[NewMessage]\nAskTimeClose=Close the editor?\n");
    QWidget win;
    win.setObjectName("frmTest");
    ApplyLanguage("K", &win);
    EXPECT_EQ(MessageTexts::text("AskTimeClose"), "Opening hours help");
    EXPECT_EQ(MessageTexts::text(MessageTexts::NewMessageAskTimeClose), "Close the editor?");
}

namespace {
// A main window whose list holds A, B, C, D (animations), with test frames for every kind.
struct ListedMainWindow
{
    ListedMainWindow()
    {
        // Each frame request records its kind, so a test can tell which entries opened an editor.
        w.createEditorFrame = [this](TProgram kind) {
            kinds.push_back(kind);
            return new DummyFrame;
        };
        for (const char* name : {"A", "B", "C", "D"}) {
            TDataClass d;
            d.ProgramStyle = TAnimation;
            d.ProgramName = "1";
            d.ProgramContent = name;
            w.AddToList(d);
        }
        // Shown so keyboard focus and mouse clicks reach the list.
        w.show();
    }
    TestAppDir app;
    TMainFrm w;
    std::vector<TProgram> kinds;
};
} // namespace

TEST(MainWindowList, TheHighlightedEntryIsTheSelectedOneHoweverItMoved)
{
    ListedMainWindow m;
    QListWidget* list = m.w.chklst1;
    list->setFocus();
    // Keyboard: from the last entry up twice, then delete removes B.
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    ASSERT_EQ(list->currentRow(), 1);
    m.w.btnlist1Click();
    EXPECT_EQ(m.w.programList().count(), 3);
    EXPECT_EQ(m.w.programList().record(1).ProgramContent, "C");

    // Right click on the first entry, then down moves A.
    const QRect first = list->visualItemRect(list->item(0));
    // A right click also moves the current row; btnlist3 then moves that entry down and the
    // highlight follows it to row 1.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, first.center());
    ASSERT_EQ(list->currentRow(), 0);
    m.w.btnlist3Click();
    EXPECT_EQ(m.w.programList().record(1).ProgramContent, "A");
    EXPECT_EQ(list->currentRow(), 1);
}

TEST(MainWindowList, AFrameBoundToAnEntryClosesWhenTheHighlightLeavesItOrTheListIsCleared)
{
    ListedMainWindow m;
    m.w.chklst1->setCurrentRow(1);
    m.w.chklst1Click();
    ASSERT_TRUE(m.w.FCurrentfrm);
    // Moved by the keyboard: the frame would otherwise write into the newly highlighted entry.
    m.w.chklst1->setFocus();
    QTest::keyClick(m.w.chklst1, Qt::Key_Down);
    EXPECT_EQ(m.w.FCurrentfrm, nullptr);

    // Clicking the newly highlighted entry binds a fresh frame, which ClearProgramList must close
    // too.
    m.w.chklst1Click();
    ASSERT_TRUE(m.w.FCurrentfrm);
    m.w.ClearProgramList();
    EXPECT_EQ(m.w.FCurrentfrm, nullptr);
}

TEST(MainWindowList, AnEntryOfAnUnknownKindOpensNoEditorAndColoursNoButton)
{
    ListedMainWindow m;
    TCrossProgramData odd;
    odd.ProgramStyle = TProgram(9); // from a file made elsewhere
    odd.ProgramContent = "odd";
    m.w.OpenData_AddToList(&odd);
    // The unknown kind is still listed, as the fifth entry.
    EXPECT_EQ(m.w.chklst1->item(4)->text(), "5:odd");
    m.w.chklst1->setCurrentRow(0);
    m.w.chklst1Click();
    ASSERT_TRUE(m.w.FCurrentfrm);
    m.w.chklst1->setCurrentRow(4);
    m.w.chklst1Click();
    // Only row 0 asked for a frame; selecting the unknown entry closes that frame without opening
    // one.
    EXPECT_EQ(m.kinds, std::vector<TProgram>{TAnimation});
    EXPECT_EQ(m.w.FCurrentfrm, nullptr);
    // None of the function buttons carries the current property for the unknown kind.
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(m.w.btnfunc[i]->property("current").toBool()) << i;
}
