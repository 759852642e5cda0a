#pragma once
// Tools > Save the preview as a GIF: the size and the background, then the file; the export
// runs on a worker thread while the window shows how far it has got and offers to cancel it.
#include "core/ProgramData.h"
#include "cross/GifExport.h"
#include <QDialog>
#include <functional>
#include <vector>

class GifExportTask;
class QButtonGroup;
class QGroupBox;
class QProgressBar;
class QPushButton;

class TfrmGifExport : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 320;
    static constexpr int ClientHeight = 190;

    explicit TfrmGifExport(QWidget* mainWindow = nullptr);
    ~TfrmGifExport() override;
    static QString windowName() { return QStringLiteral("frmGifExport"); }

    QGroupBox* rgSize = nullptr;       // 2x, 3x, 4x
    QGroupBox* rgBackground = nullptr; // plain, the preview's scene
    QProgressBar* pbProgress = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;

    // Shows the window over the main window, modal to it, for a copy of these entries; the
    // file dialog proposes suggestedFile. The size and background stay as last chosen.
    void showFor(std::vector<TCrossProgramData> entries, const QString& suggestedFile);

    GifExportSettings settings() const;
    void setSettings(const GifExportSettings& settings);

    // The save dialog: the chosen file, empty when cancelled. Tests replace it.
    std::function<QString(const QString& suggestedFile)> chooseFile;

    bool running() const;
    GifExportTask* task() const { return task_; }

    void btnSaveClick();
    // Stops an export that runs; otherwise closes the window.
    void btnCancelClick();
    // Escape and the close box stop an export that runs rather than leave it behind.
    void reject() override;

private:
    void showRunning(bool on);
    void exportEnded();

    QWidget* mainWindow_;
    QButtonGroup* sizes_ = nullptr;
    QButtonGroup* backgrounds_ = nullptr;
    GifExportTask* task_ = nullptr;
    std::vector<TCrossProgramData> entries_;
    QString suggestedFile_;
    QString fileName_; // of the export running or just ended
};
