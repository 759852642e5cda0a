/*
 * Builds the GIF export dialog at fixed positions and runs a GifExportTask from it. showFor keeps
 * a copy of the entries and a suggested file. Save asks chooseFile for a target, captures a job
 * from the entries and the two radio rows, and starts the task. The task's progressed signal moves
 * the bar, and finished leads to exportEnded, which restores the idle layout and reports the
 * result. While a task runs, Cancel, Escape and the close box only ask it to stop; the window
 * stays until finished arrives.
 */
#include "cross/TfrmGifExport.h"
#include "core/AppPaths.h"
#include "core/GifExportChoice.h"
#include "core/MessageTexts.h"
#include "core/Prompter.h"
#include "cross/GifExportTask.h"
#include "ui/ControlKind.h"
#include "ui/Styles.h"
#include "ui/WindowPlacement.h"
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Puts one radio button per caption in a row, with button ids equal to caption positions, so
// checkedId() gives the position directly. The first caption starts checked, so a row always holds
// a choice and checkedId() is never -1.
QButtonGroup* radioRow(QGroupBox* box, const QStringList& captions)
{
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 4, 8, 4);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < captions.size(); ++i) {
        auto* r = new QRadioButton(captions[i], box);
        group->addButton(r, i);
        row->addWidget(r, 1);
    }
    group->button(0)->setChecked(true);
    return group;
}

// A [Message] text of the current language; English until a language file has been read.
QString messageText(const char* key, const char* english)
{
    const QString text = MessageTexts::text(QLatin1String(key));
    return text.isEmpty() ? QString::fromUtf8(english) : text;
}

// Returns the first selected file, or an empty string when the user cancels or selects nothing. A
// name typed without a suffix gets ".gif".
QString runSaveDialog(QWidget* parent, const QString& suggestedFile)
{
    QFileDialog dialog(parent, QString(), suggestedFile, QStringLiteral("*.gif"));
    dialog.setObjectName(QStringLiteral("SaveDialogGif"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("gif"));
    dialog.selectFile(suggestedFile);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    QDir::setCurrent(AppPaths::userDir()); // a dialog may have moved it
    return chosen ? dialog.selectedFiles().constFirst() : QString();
}
} // namespace

TfrmGifExport::TfrmGifExport(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      mainWindow_(mainWindow), task_(new GifExportTask(this))
{
    setObjectName(windowName());
    setWindowTitle(QStringLiteral("Save the preview as a GIF"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(ClientWidth, ClientHeight);
    setWhiteBackground(this);

    rgSize = named(new QGroupBox(QStringLiteral("Size"), this), "rgSize", ControlKind::ItemList);
    rgSize->setGeometry(8, 6, ClientWidth - 16, 54);
    QStringList sizeCaptions;
    // A scale of 3 gives the caption "3×", in the order of GifExportChoice::Scales.
    for (const int scale : GifExportChoice::Scales)
        sizeCaptions << QString::number(scale) + QChar(0x00D7);
    // Button ids are positions in GifExportChoice::Scales; settings() and setSettings convert them
    // with scaleAt and indexOfScale.
    sizes_ = radioRow(rgSize, sizeCaptions);

    rgBackground = named(new QGroupBox(QStringLiteral("Background"), this), "rgBackground",
                         ControlKind::ItemList);
    rgBackground->setGeometry(8, 66, ClientWidth - 16, 54);
    // Id 1 is the scene, which settings() turns into scene = true; id 0 is plain.
    backgrounds_ = radioRow(rgBackground,
                            {QStringLiteral("Plain"), QStringLiteral("In front of the pharmacy")});

    pbProgress = named(new QProgressBar(this), "pbProgress", ControlKind::None);
    pbProgress->setGeometry(8, 128, ClientWidth - 16, 20);
    // Shows done and count, for example "3 / 12".
    pbProgress->setFormat(QStringLiteral("%v / %m"));

    btnSave = named(new QPushButton(QStringLiteral("Save…"), this), "btnSave", ControlKind::Button);
    btnSave->setToolTip(QStringLiteral("Choose the file and save the preview in it"));
    btnSave->setGeometry(ClientWidth / 2 - 90, 157, 85, 25);
    btnSave->setDefault(true);
    btnCancel =
        named(new QPushButton(QStringLiteral("Cancel"), this), "btnCancel", ControlKind::Button);
    btnCancel->setToolTip(QStringLiteral("Stop saving, or close this window"));
    btnCancel->setGeometry(ClientWidth / 2 + 5, 157, 85, 25);
    connect(btnSave, &QPushButton::clicked, this, &TfrmGifExport::btnSaveClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmGifExport::btnCancelClick);

    // The task's count replaces the range that showRunning(true) set from the number of entries.
    connect(task_, &GifExportTask::progressed, this, [this](int done, int count) {
        pbProgress->setRange(0, count);
        pbProgress->setValue(done);
    });
    connect(task_, &GifExportTask::finished, this, &TfrmGifExport::exportEnded);
    chooseFile = [this](const QString& suggested) { return runSaveDialog(this, suggested); };
    // Starts idle, with the bar hidden and only Save and Cancel usable.
    showRunning(false);
}

TfrmGifExport::~TfrmGifExport() = default;

void TfrmGifExport::showFor(std::vector<TCrossProgramData> entries, const QString& suggestedFile)
{
    // While an export runs, its copied entries are neither replaced nor shown again.
    if (running())
        return;
    entries_ = std::move(entries);
    suggestedFile_ = suggestedFile;
    showRunning(false);
    centreWindow(this, mainWindow_);
    show();
    raise();
    activateWindow();
}

GifExportSettings TfrmGifExport::settings() const
{
    GifExportSettings s;
    s.scale = GifExportChoice::scaleAt(sizes_->checkedId());
    s.scene = backgrounds_->checkedId() == 1;
    return s;
}

void TfrmGifExport::setSettings(const GifExportSettings& settings)
{
    // The scale goes back to the radio position that settings() reads through scaleAt.
    sizes_->button(GifExportChoice::indexOfScale(settings.scale))->setChecked(true);
    backgrounds_->button(settings.scene ? 1 : 0)->setChecked(true);
}

bool TfrmGifExport::running() const
{
    return task_->running();
}

void TfrmGifExport::btnSaveClick()
{
    // With nothing to export, or an export already running, no file dialog opens.
    if (running() || entries_.empty())
        return;
    const QString fileName = chooseFile ? chooseFile(suggestedFile_) : QString();
    if (fileName.isEmpty())
        return;
    fileName_ = fileName;
    suggestedFile_ = fileName; // a second export proposes the same place
    // Copied here, on the thread that owns the tables and the settings.
    if (task_->start(GifExportJob::capture(entries_, settings()), fileName))
        showRunning(true);
}

void TfrmGifExport::btnCancelClick()
{
    // Cancel only asks the task to stop; exportEnded restores the window once finished arrives.
    if (running()) {
        task_->cancel();
        btnCancel->setEnabled(false); // until the worker has stopped
        return;
    }
    close();
}

void TfrmGifExport::reject()
{
    if (running()) {
        btnCancelClick();
        return;
    }
    QDialog::reject();
}

void TfrmGifExport::showRunning(bool on)
{
    rgSize->setEnabled(!on);
    rgBackground->setEnabled(!on);
    btnSave->setEnabled(!on);
    // Re-enabled in both states, which undoes the disabling done after a cancel request.
    btnCancel->setEnabled(true);
    pbProgress->setTextVisible(on);
    pbProgress->setVisible(on); // an empty bar would look like a field to fill in
    if (on) {
        pbProgress->setRange(0, int(entries_.size()));
        pbProgress->setValue(0);
    } else {
        // With range 0–1 and a reset, the hidden bar keeps no count from the last run.
        pbProgress->setRange(0, 1);
        pbProgress->reset();
    }
}

void TfrmGifExport::exportEnded()
{
    // On success the window hides before the message. A failure keeps the window open and shows
    // the error. A cancelled export ends silently.
    const GifExportResult& r = task_->result();
    showRunning(false);
    if (r.ok) {
        hide();
        prompter().message(messageText("GifSaved", "The preview was saved as \"%1\".")
                               .arg(QDir::toNativeSeparators(fileName_)),
                           {}, PromptIcon::Information);
    } else if (!r.cancelled) {
        prompter().message(
            messageText("GifSaveError", "The preview could not be saved as a GIF: %1").arg(r.error),
            {}, PromptIcon::Error);
    }
}
