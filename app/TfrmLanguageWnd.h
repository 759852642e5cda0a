#pragma once
// The language window: pick one of the folders under "language".
#include <QWidget>
#include <functional>

class QComboBox;
class QPushButton;

class TfrmLanguageWnd : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmLanguageWnd(QWidget* mainWindow = nullptr);
    static QString windowName() { return QStringLiteral("frmLanguageWnd"); }

    QComboBox* languagecombobox = nullptr;
    QPushButton* Button1 = nullptr;

    // Applies the chosen language to every window.
    std::function<void(const QString&)> applyLanguage;

    void showCentredOn(QWidget* w);
    // Lists the language folders and preselects the current one.
    void fillLanguages();
    void Button1Click();

protected:
    void showEvent(QShowEvent* e) override;
};
