/*
 * Language picker: the combo is refilled on each show with the configured language preselected. OK
 * writes the choice into the configuration, saves it, reports a save error through the prompter,
 * calls applyLanguage if set, and closes. OK is enabled only while the combo has a current item.
 */
#include "app/TfrmLanguageWnd.h"
#include "core/BuiltInLanguage.h"
#include "core/LanguageFiles.h"
#include "core/Prompter.h"
#include "core/TIniCrossConfigOptions.h"
#include "ui/ApplyLanguage.h"
#include "ui/ControlKind.h"
#include "ui/WindowPlacement.h"
#include <QComboBox>
#include <QPushButton>

TfrmLanguageWnd::TfrmLanguageWnd(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(windowName());
    setWindowTitle(QStringLiteral("Language"));
    setFixedSize(169, 128);
    languagecombobox = named(new QComboBox(this), "languagecombobox", ControlKind::None);
    languagecombobox->setGeometry(20, 24, 129, 24);
    languagecombobox->setEditable(false);
    Button1 = named(new QPushButton(QStringLiteral("OK"), this), "Button1", ControlKind::Button);
    Button1->setGeometry(47, 74, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TfrmLanguageWnd::Button1Click);
    // Index −1 (after clear, or with nothing listed) disables OK.
    connect(languagecombobox, &QComboBox::currentIndexChanged, this,
            [this](int index) { Button1->setEnabled(index >= 0); });
}

void TfrmLanguageWnd::showCentredOn(QWidget* w)
{
    centreWindow(this, w);
    show();
    raise();
    activateWindow();
}

void TfrmLanguageWnd::fillLanguages()
{
    languagecombobox->clear();
    const QStringList names = availableLanguages();
    languagecombobox->addItems(names);
    const int index = preselectedLanguage(names, CrossConfig().LanguageValue);
    languagecombobox->setCurrentIndex(index);
    // Set directly because setCurrentIndex(−1) on an already cleared combo emits no change signal.
    Button1->setEnabled(index >= 0);
}

void TfrmLanguageWnd::showEvent(QShowEvent* e)
{
    fillLanguages();
    QWidget::showEvent(e);
}

void TfrmLanguageWnd::Button1Click()
{
    const QString chosen = languagecombobox->currentText();
    if (languagecombobox->currentIndex() < 0 || chosen.isEmpty())
        return;
    CrossConfig().LanguageValue = chosen;
    const ConfigSaveResult saved = CrossConfig().SaveToFile(TIniCrossConfigOptions::saveFileName());
    // A failed save still applies the language and closes, and the in-memory value stays changed.
    if (!saved.ok)
        prompter().message(saved.error, {}, PromptIcon::Error);
    if (applyLanguage)
        applyLanguage(chosen);
    close();
}
