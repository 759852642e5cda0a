/*
 * Builds the About window as a vertical stack of four fixed-width panels. Each panel holds a
 * read-only block with the intro, phone and support mail, plus three clickable links. choosePanel
 * maps a language name through builtInLanguage to an index into panels_, shows only that panel and
 * fixes the window to its height. showEvent reruns this on every show and then centres the window.
 */
#include "app/TfrmAboutWnd.h"
#include "core/ContactInfo.h"
#include "core/TIniCrossConfigOptions.h"
#include "ui/Styles.h"
#include "ui/WindowPlacement.h"
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Per-language strings; name becomes the panel's object name.
struct PanelText
{
    const char* name;
    QString body;
    QString web, mail, remote;
};

// Adds two newlines after the intro and one between phone and mail, so each body has three more
// newlines than its intro.
QString contactBody(const char* intro)
{
    return QString::fromUtf8(intro) + QStringLiteral("\n\n") + ContactInfo::phone +
           QStringLiteral("\n") + ContactInfo::supportMail;
}

QLabel* link(QWidget* parent, const QString& text, const QString& target)
{
    // Both parts are HTML-escaped, so an ampersand or quote in a target or caption cannot break
    // the anchor markup.
    auto* l = new QLabel(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped()),
        parent);
    // Clicks are passed to the desktop's default handler, which opens the browser or the mail
    // client for the mailto target.
    l->setOpenExternalLinks(true);
    l->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return l;
}
} // namespace

TfrmAboutWnd::TfrmAboutWnd(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(windowName());
    setWindowTitle(QStringLiteral("Vesperlamp"));
    setWhiteBackground(this);

    const QString mailto = QStringLiteral("mailto:") + ContactInfo::supportMail;
    // Order must match BuiltInLanguage's integer values, because choosePanel and panel() index
    // panels_ by int(l).
    const PanelText texts[4] = {
        {"pnlFrench",
         contactBody("Orvane configure vos croix de pharmacie : programmes, luminosité, horaires "
                     "et envoi par radio.\n"
                     "Une question, une panne, une mise à jour ? Notre équipe vous répond du lundi "
                     "au vendredi."),
         QStringLiteral("Notre site web"), QStringLiteral("Écrire au support"),
         QStringLiteral("Télécharger l'assistance à distance")},
        {"pnlEnglish",
         contactBody("Orvane configures your pharmacy crosses: programs, brightness, working hours "
                     "and radio transfer.\n"
                     "A question, a fault, an update? Our team answers Monday to Friday."),
         QStringLiteral("Our web site"), QStringLiteral("Write to support"),
         QStringLiteral("Download remote support")},
        {"pnlDutch",
         contactBody("Orvane stelt uw apotheekkruisen in: programma's, helderheid, werktijden en "
                     "draadloze overdracht.\n"
                     "Een vraag, een storing, een update? Ons team helpt u van maandag tot en met "
                     "vrijdag."),
         QStringLiteral("Onze website"), QStringLiteral("Mail de helpdesk"),
         QStringLiteral("Hulp op afstand downloaden")},
        {"pnlItalian",
         contactBody("Orvane configura le vostre croci da farmacia: programmi, luminosità, orari e "
                     "invio via radio.\n"
                     "Una domanda, un guasto, un aggiornamento? Il nostro team risponde dal lunedì "
                     "al venerdì."),
         QStringLiteral("Il nostro sito"), QStringLiteral("Scrivi all'assistenza"),
         QStringLiteral("Scarica l'assistenza remota")},
    };

    auto* layout = new QVBoxLayout(this);
    // With no margins or spacing, the visible panel alone sets the window height taken at the end
    // of choosePanel.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QLatin1String(texts[i].name));
        // Same 759 as the fixed window width in choosePanel.
        panel->setFixedWidth(759);
        auto* v = new QVBoxLayout(panel);
        auto* memo = new QPlainTextEdit(texts[i].body, panel);
        memo->setReadOnly(true);
        memo->setFrameShape(QFrame::NoFrame);
        // The height below is fitted to the text, so a scroll bar would only take width.
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Newline count plus one is the line count, and plus two leaves a spare line. For example,
        // an intro with one newline gives at least four newlines, so six lines, and the height is
        // lineSpacing × 6 + 12.
        const int lines = texts[i].body.count(QLatin1Char('\n')) + 2;
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * lines + 12);
        v->addWidget(memo);
        v->addWidget(link(panel, texts[i].web, ContactInfo::webPage));
        v->addWidget(link(panel, texts[i].mail, mailto));
        v->addWidget(link(panel, texts[i].remote, ContactInfo::remoteSupportPage));
        layout->addWidget(panel);
        panels_[i] = panel;
    }
}

void TfrmAboutWnd::choosePanel(const QString& language)
{
    const BuiltInLanguage l = builtInLanguage(language);
    // An unknown language returns here, leaving visibility and size as they were.
    if (l == BuiltInLanguage::None)
        return;
    for (int i = 0; i < 4; ++i)
        panels_[i]->setVisible(i == int(l));
    // Sized to the panel's content: fixed heights would clip the longer languages.
    panels_[int(l)]->adjustSize();
    // The panel's size hint, taken after adjustSize, gives the height.
    setFixedSize(759, panels_[int(l)]->sizeHint().height());
}

void TfrmAboutWnd::showEvent(QShowEvent* e)
{
    // Configuration is read on each show, so a language saved in the language window takes effect
    // the next time this window opens.
    choosePanel(CrossConfig().LanguageValue);
    // Centring comes after choosePanel so that it uses the final size.
    centreWindow(this);
    QWidget::showEvent(e);
}
