#include "app/AppWindows.h"
#include "app/Language.h"
#include "app/TMainFrm.h"
#include "app/TfrmAboutWnd.h"
#include "app/TfrmLanguageWnd.h"

AppWindows::AppWindows()
{
    // Creation order: the main window first, then the others as start-up lists them.
    main_ = std::make_unique<TMainFrm>();
    about_ = std::make_unique<TfrmAboutWnd>();
    language_ = std::make_unique<TfrmLanguageWnd>(main_.get());

    main_->showAboutWnd = [this] { about_->show(); about_->raise(); };
    main_->showLanguageWnd = [this] { language_->showCentredOn(main_.get()); };
    main_->setLanguageHook = [this](const QString& l) { SetLanguage(l); };
    language_->applyLanguage = [this](const QString& l) { SetLanguage(l); };
}

AppWindows::~AppWindows() = default;

void AppWindows::SetLanguage(const QString& language)
{
    IniFile file;
    file.load(languageFile(language)); // read once for all windows; a missing file has no keys
    for (QWidget* w : std::initializer_list<QWidget*>{main_.get(), about_.get(), language_.get()})
        ApplyLanguage(file, w);
}
