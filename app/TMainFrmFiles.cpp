// The main window's side of program files: the two dialogs, OPEN AN EXISTING PROGRAM, and
// turning a program file into the list (or the list into a file) through ProgramFile.
#include "app/TMainFrm.h"
#include "core/AnimationTables.h"
#include "core/AppPaths.h"
#include "core/ProgramFile.h"
#include "core/Prompter.h"
#include "core/TIniCrossConfigOptions.h"
#include <QDir>
#include <QFileDialog>
#include <QPushButton>

namespace {
QString runDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode,
                  const QString& folder)
{
    QFileDialog dialog(parent, QString(), folder, QStringLiteral("*.db"));
    dialog.setObjectName(QLatin1String(name));
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setFileMode(QFileDialog::AnyFile);
        // As before, choosing an existing file replaces it without a question.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDefaultSuffix(QStringLiteral("db"));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

void TMainFrm::setupProgramFiles()
{
    SaveDialog1 = [this](const QString& folder) {
        return runDialog(this, "SaveDialog1", QFileDialog::AcceptSave, folder);
    };
    OpenDialog1 = [this](const QString& folder) {
        return runDialog(this, "OpenDialog1", QFileDialog::AcceptOpen, folder);
    };
    saveData = [this](const QString& folder) { SaveData(folder); };
    connect(btn2, &QPushButton::clicked, this, &TMainFrm::btn2Click);
}

namespace {
// The folder the dialogs start in, made when it is missing so that they start there: the
// user's own in an installed copy, where programs can be saved.
QString startFolder(const QString& path)
{
    const QString folder = AppPaths::userPath(path);
    QDir().mkpath(folder);
    return folder;
}
} // namespace

bool TMainFrm::SaveData(const QString& path)
{
    const QString fileName = SaveDialog1 ? SaveDialog1(startFolder(path)) : QString();
    QDir::setCurrent(AppPaths::userDir()); // a dialog may have moved it
    if (fileName.isEmpty())
        return false;
    const ProgramFile::SaveResult saved =
        ProgramFile::save(fileName, list_.records(), ProgramTable::Settings::from(CrossConfig()));
    if (!saved) {
        prompter().message(saved.error.message(), {}, PromptIcon::Error);
        return false;
    }
    programFile_ = fileName;
    return true;
}

bool TMainFrm::OpenData(const QString& path)
{
    const QString fileName = OpenDialog1 ? OpenDialog1(startFolder(path)) : QString();
    QDir::setCurrent(AppPaths::userDir());
    if (fileName.isEmpty())
        return false;
    // The file picked, where it was picked; the list changes only once it has been read whole.
    ProgramFile::OpenResult opened = ProgramFile::open(fileName);
    if (!opened) {
        prompter().message(opened.error.message(), {}, PromptIcon::Error);
        return false;
    }
    ClearProgramList();
    for (TCrossProgramData& entry : opened.contents.entries)
        OpenData_AddToList(&entry);
    programFile_ = fileName;
    // In memory: the settings reach CrossConfig.ini when a settings window next saves it.
    if (opened.contents.settings)
        opened.contents.settings->applyTo(CrossConfig());
    return true;
}

void TMainFrm::btn2Click()
{
    if (SendRunning())
        return;
    if (!selectCrosses || !selectCrosses())
        return;
    Area_B->setEnabled(true);
    enableFunctionButtons();
    OpenData(QStringLiteral("Data"));
    RandomAnimationState = 0;
}
