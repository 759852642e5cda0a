// Draws the content shipped with the program: the splash, the logo, the list-button pictures,
// the preview window's scene, a preview clip per shipped animation in green and in white, and
// the four FAQ documents. Given an icon folder as well, it writes the desktop icon there (SVG
// and PNG at 48, 128 and 256 pixels). With ORVANE_CLIP_SHEETS=<folder> it also writes contact
// sheets of the clips there.
#include "tools/content/ClipFiles.h"
#include "tools/content/GifWriter.h"
#include "tools/content/PreviewScene.h"
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextDocument>
#include <cmath>
#include <cstdio>

namespace {
// Lit dots use the full green and unlit dots this dark green; both are listed in the splash
// palette below.
const QColor kLime(0, 255, 0);
const QColor kDarkDot(0, 48, 0);

// Dots of a 24 x 24 cross (the band rows 8-15 and the arms columns 8-15).
bool inCross(int x, int y)
{
    // The union of the vertical arm (columns 8-15) and the band (rows 8-15). (10, 0) and (0, 10)
    // are inside, but (0, 0) is a corner and is outside, which leaves 576 - 4 x 64 = 320 dots.
    return (x >= 8 && x < 16) || (y >= 8 && y < 16);
}

// Renders the 24 x 24 grid into a white square of the given size. Each cross dot is a black cell
// with a centred inner square 60 % of the pitch wide, coloured on where lit says so and dark green
// otherwise. Corner cells stay white, and lit is asked only about cross dots. At size 168 the
// pitch is 7, so an inner square is 4.2 wide and inset by 1.4.
QImage crossFrame(int size, const QColor& on, const std::function<bool(int, int)>& lit)
{
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // The pitch may be fractional: the cells are QRectF, so a size that 24 does not divide still
    // spans the whole image.
    const double pitch = size / 24.0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            if (!inCross(x, y))
                continue;
            p.fillRect(QRectF(x * pitch, y * pitch, pitch, pitch), Qt::black);
            p.fillRect(
                QRectF(x * pitch + pitch * 0.2, y * pitch + pitch * 0.2, pitch * 0.6, pitch * 0.6),
                lit(x, y) ? on : kDarkDot);
        }
    return img;
}

// Draws the name bold in mid green, centred vertically and flush left in r. It leaves its font and
// pen set on p, so a caller that draws more text sets its own first.
void drawWordmark(QPainter& p, const QRectF& r, int pixelSize)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 128, 0));
    p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Orvane"));
}

// Builds 24 frames of 618 x 206, each drawn from scratch, and writes them as a looping GIF at 8 cs
// a frame, so the loop lasts 1.92 s.
bool writeSplash(const QString& root)
{
    std::vector<QImage> frames;
    for (int f = 0; f < 24; ++f) {
        QImage img(618, 206, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        // A cross lighting up row by row beside the name.
        const int lit = f < 12 ? f * 2 : 24;
        // Rows light two at a time for the first 12 frames, and the cross then stays full. Frame 5
        // lights rows 0-9, frame 11 rows 0-21, and frames 12-23 all 24 rows. The column argument
        // is ignored.
        const QImage cross = crossFrame(168, kLime, [&](int, int y) { return y < lit; });
        // A 168-pixel cross at y 19 leaves 19 pixels above and below it in the 206-pixel frame.
        p.drawImage(24, 19, cross);
        drawWordmark(p, QRectF(230, 40, 360, 90), 72);
        QFont small(QStringLiteral("DejaVu Sans"));
        small.setPixelSize(18);
        p.setFont(small);
        p.setPen(QColor(64, 64, 64));
        p.drawText(QRectF(234, 130, 360, 40), Qt::AlignLeft,
                   QStringLiteral("LED cross configuration"));
        frames.push_back(img);
    }
    // These eight colours are the only ones the GIF holds, since the writer turns every pixel into
    // an index among them.
    return writeAnimatedGif(root + QStringLiteral("/pictures/splash.gif"), frames,
                            {Qt::white, Qt::black, kDarkDot, kLime, QColor(0, 128, 0),
                             QColor(64, 64, 64), QColor(160, 160, 160), QColor(200, 230, 200)},
                            8);
}

// A 177 x 48 picture. The plus is two rectangles, 12 x 36 at (15, 6) and 36 x 12 at (3, 18), both
// centred on (21, 24), the image's vertical middle. The name fills the width from x 48.
bool writeLogo(const QString& root)
{
    QImage img(177, 48, QImage::Format_ARGB32);
    // The format has alpha, but the white fill makes the saved logo opaque.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(4, 8, 32, 32), Qt::white);
    p.setBrush(QColor(0, 160, 0));
    p.setPen(Qt::NoPen);
    p.drawRect(15, 6, 12, 36);
    p.drawRect(3, 18, 36, 12);
    drawWordmark(p, QRectF(48, 0, 128, 48), 30);
    return img.save(root + QStringLiteral("/pictures/logo.png"));
}

// Draws four antialiased 24 x 24 pictures on transparent backgrounds and saves each as
// pictures/list_<name>.png. The result is false if any save failed.
bool writeListButtons(const QString& root)
{
    bool ok = true;
    const auto make = [&](const char* name, const std::function<void(QPainter&)>& draw) {
        QImage img(24, 24, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        // Painting is ended before the image is saved, so the save sees the finished strokes.
        p.end();
        // The save comes before && ok, so every picture is still attempted after one fails.
        ok =
            img.save(root + QStringLiteral("/pictures/list_%1.png").arg(QLatin1String(name))) && ok;
    };
    // Shared by the two arrows; the round caps and joins soften their ends and tips.
    const QPen pen(QColor(0, 110, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    make("delete", [&](QPainter& p) {
        p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(6, 6, 18, 18);
        p.drawLine(18, 6, 6, 18);
    });
    // A shaft drawn upwards, with two strokes meeting it at the tip (12, 5). The down arrow
    // mirrors it with its tip at (12, 19).
    make("up", [&](QPainter& p) {
        p.setPen(pen);
        p.drawLine(12, 19, 12, 5);
        p.drawLine(6, 11, 12, 5);
        p.drawLine(18, 11, 12, 5);
    });
    make("down", [&](QPainter& p) {
        p.setPen(pen);
        p.drawLine(12, 5, 12, 19);
        p.drawLine(6, 13, 12, 19);
        p.drawLine(18, 13, 12, 19);
    });
    // A bin: a body, a lid line across it and a short handle above.
    make("clear", [&](QPainter& p) {
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.drawRect(7, 8, 10, 12);
        p.drawLine(5, 6, 19, 6);
        p.drawLine(10, 4, 14, 4);
    });
    return ok;
}

// The desktop icon: a dark cross of 45 lit dots on a 9 x 9 grid, drawn on a 256 unit square,
// once as SVG and once through QPainter for the fixed sizes, from the same figures.
constexpr double kIconUnits = 256;
constexpr int kIconCells = 9;
constexpr double kIconMargin = 8;
// With 256 units, an 8-unit margin and 9 cells, each cell is 240 / 9 = 26.67 units wide, and a
// dot's radius is 0.36 of that, 9.6 units.
constexpr double kIconCell = (kIconUnits - 2 * kIconMargin) / kIconCells;
constexpr double kIconDot = kIconCell * 0.36;
const QColor kIconBody(16, 40, 16);

// Columns 3-5 or rows 3-5 of the 9 x 9 grid, which gives 81 - 4 x 9 = 45 dots.
bool iconDot(int x, int y)
{
    return (x >= 3 && x < 6) || (y >= 3 && y < 6);
}

// The cross's outline: arms three cells wide, corners rounded by the stroke.
QPainterPath iconOutline()
{
    // Here a = 88 and b = 168 bound the middle three cells, and lo = 14 and hi = 242 sit 6 units
    // inside the margin. The 12-unit stroke adds those 6 back, so the body reaches from 8 to 248,
    // the margin's edge.
    const double a = kIconMargin + 3 * kIconCell, b = kIconMargin + 6 * kIconCell;
    const double lo = kIconMargin + 6, hi = kIconUnits - kIconMargin - 6;
    QPainterPath path;
    path.moveTo(a, lo);
    // The twelve corners of the plus run clockwise from the top of the upper arm back to (a, a),
    // and closeSubpath joins the last corner to the start point.
    for (const QPointF& p : {QPointF(b, lo), QPointF(b, a), QPointF(hi, a), QPointF(hi, b),
                             QPointF(b, b), QPointF(b, hi), QPointF(a, hi), QPointF(a, b),
                             QPointF(lo, b), QPointF(lo, a), QPointF(a, a)})
        path.lineTo(p);
    path.closeSubpath();
    return path;
}

// Writes the icon as SVG text from the same outline and dot grid that iconImage paints, so the
// vector and pixel icons agree.
QString iconSvg()
{
    QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                       "viewBox=\"0 0 256 256\">\n");
    const QPainterPath outline = iconOutline();
    QString d;
    // The outline holds only a move and line segments, so each element becomes an M or L command
    // followed by its coordinates.
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        d += QStringLiteral("%1%2 %3 ")
                 .arg(e.isMoveTo() ? QLatin1Char('M') : QLatin1Char('L'))
                 .arg(e.x)
                 .arg(e.y);
    }
    // The two-argument arg fills %1 and both %2s in one pass, so the colour goes to both fill and
    // stroke. The 12-unit width and round joins match the pen used in iconImage.
    svg += QStringLiteral("  <path d=\"%1Z\" fill=\"%2\" stroke=\"%2\" stroke-width=\"12\" "
                          "stroke-linejoin=\"round\"/>\n")
               .arg(d, kIconBody.name());
    // One circle per dot at its cell centre, written with two decimals; the first column's centre
    // is 8 + 0.5 x 26.67 = 21.33.
    for (int y = 0; y < kIconCells; ++y)
        for (int x = 0; x < kIconCells; ++x)
            if (iconDot(x, y))
                svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                           .arg(kIconMargin + (x + 0.5) * kIconCell, 0, 'f', 2)
                           .arg(kIconMargin + (y + 0.5) * kIconCell, 0, 'f', 2)
                           .arg(kIconDot, 0, 'f', 2)
                           .arg(kLime.name());
    return svg + QStringLiteral("</svg>\n");
}

QImage iconImage(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The whole 256-unit figure is scaled, pen width included. At 48 pixels the scale is 0.1875,
    // so the stroke is 2.25 pixels wide.
    p.scale(size / kIconUnits, size / kIconUnits);
    p.setPen(QPen(kIconBody, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kIconBody);
    p.drawPath(iconOutline());
    p.setPen(Qt::NoPen);
    p.setBrush(kLime);
    for (int y = 0; y < kIconCells; ++y)
        for (int x = 0; x < kIconCells; ++x)
            if (iconDot(x, y))
                p.drawEllipse(QPointF(kIconMargin + (x + 0.5) * kIconCell,
                                      kIconMargin + (y + 0.5) * kIconCell),
                              kIconDot, kIconDot);
    return img;
}

// Writes the SVG and the PNGs at 48, 128 and 256 pixels into folder, creating the folder as
// needed. The result is false if any write fell short.
bool writeIcons(const QString& folder)
{
    QDir().mkpath(folder);
    QFile svg(folder + QStringLiteral("/orvane.svg"));
    const QByteArray text = iconSvg().toUtf8();
    // The SVG counts as written only if every byte of its text went out.
    bool ok = svg.open(QIODevice::WriteOnly) && svg.write(text) == text.size();
    svg.close();
    // The save runs before && ok, so each size is still attempted after an earlier failure.
    for (int size : {48, 128, 256})
        ok = iconImage(size).save(folder + QStringLiteral("/orvane-%1.png").arg(size)) && ok;
    return ok;
}

// Pairs an output file name under FAQ with its page as UTF-8 HTML.
struct Faq
{
    const char* file;
    const char* html;
};

// Lays each HTML text out with QTextDocument and paints it into its own PDF in the FAQ folder.
bool writeFaqs(const QString& root)
{
    const Faq faqs[] = {
        {"FAQ_en.pdf",
         "<h1>Orvane &ndash; frequently asked questions</h1>"
         "<h3>The transmitter is not found</h3><p>Plug the USB transmitter in before you send, "
         "wait a few seconds, "
         "and check that no other program uses it.</p>"
         "<h3>A cross does not answer</h3><p>Check that the cross is switched on and enrolled, and "
         "that it is within "
         "radio range of the transmitter. Then send again.</p>"
         "<h3>How do I change the texts?</h3><p>Choose another language in the Language menu.</p>"},
        {"FAQ_fr.pdf", "<h1>Orvane &ndash; questions fréquentes</h1>"
                       "<h3>L'émetteur n'est pas trouvé</h3><p>Branchez l'émetteur USB avant "
                       "l'envoi, patientez quelques secondes "
                       "et vérifiez qu'aucun autre programme ne l'utilise.</p>"
                       "<h3>Une croix ne répond pas</h3><p>Vérifiez que la croix est allumée, "
                       "enregistrée et à portée radio de "
                       "l'émetteur, puis renvoyez.</p>"
                       "<h3>Comment changer la langue ?</h3><p>Choisissez une autre langue dans le "
                       "menu Langue.</p>"},
        {"FAQ_hol.pdf",
         "<h1>Orvane &ndash; veelgestelde vragen</h1>"
         "<h3>De zender wordt niet gevonden</h3><p>Sluit de USB-zender aan voordat u verstuurt, "
         "wacht enkele "
         "seconden en controleer dat geen ander programma hem gebruikt.</p>"
         "<h3>Een kruis antwoordt niet</h3><p>Controleer dat het kruis aan staat, geregistreerd is "
         "en binnen "
         "radiobereik van de zender is. Verstuur daarna opnieuw.</p>"
         "<h3>Hoe wijzig ik de taal?</h3><p>Kies een andere taal in het menu Taal.</p>"},
        {"FAQ_it.pdf",
         "<h1>Orvane &ndash; domande frequenti</h1>"
         "<h3>Il trasmettitore non viene trovato</h3><p>Collegate il trasmettitore USB prima "
         "dell'invio, attendete "
         "qualche secondo e verificate che nessun altro programma lo stia usando.</p>"
         "<h3>Una croce non risponde</h3><p>Verificate che la croce sia accesa, registrata e nel "
         "raggio radio del "
         "trasmettitore, poi inviate di nuovo.</p>"
         "<h3>Come cambio la lingua?</h3><p>Scegliete un'altra lingua nel menu Lingua.</p>"},
    };
    QDir().mkpath(root + QStringLiteral("/FAQ"));
    for (const Faq& faq : faqs) {
        QPdfWriter pdf(root + QStringLiteral("/FAQ/") + QLatin1String(faq.file));
        pdf.setTitle(QStringLiteral("Orvane FAQ"));
        pdf.setResolution(96);
        QTextDocument doc;
        // The literals are read as UTF-8, which keeps the accented French and Italian letters
        // intact.
        doc.setHtml(QString::fromUtf8(faq.html));
        // The document's page size is the writer's width and height in its own device units, so
        // the text wraps at the page edge.
        doc.setPageSize(QSizeF(pdf.width(), pdf.height()));
        // The painter is declared after the writer, so it is destroyed first at the end of each
        // pass, and painting ends before the writer closes the file.
        QPainter p(&pdf);
        doc.drawContents(&p);
    }
    return true;
}
} // namespace

// Takes one or two arguments: the folder the content goes under and, optionally, an icon folder.
// The exit status is 2 for wrong usage, 1 when anything failed and 0 otherwise.
int main(int argc, char* argv[])
{
    // The application object comes first because fonts, QPainter text and QPdfWriter rely on it.
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: orvane_content <app folder> [<icon folder>]\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    // The splash, logo and button writers save into pictures without creating it, so the folder is
    // made here first.
    QDir().mkpath(root + QStringLiteral("/pictures"));
    QString clipError;
    // The clip writer reports its reason through clipError, which is printed here.
    const bool clipsOk = writeCrossClips(root, &clipError);
    if (!clipsOk)
        std::fprintf(stderr, "orvane_content: %s\n", qPrintable(clipError));
    // && stops at the first failure, so the later items go unwritten. Icons are attempted only
    // when a second argument was given.
    const bool ok = clipsOk && writeSplash(root) && writeLogo(root) && writeListButtons(root) &&
                    PreviewScene::write(root) && writeFaqs(root) &&
                    (argc < 3 || writeIcons(QString::fromLocal8Bit(argv[2])));
    if (!ok)
        std::fprintf(stderr, "orvane_content: could not write everything under %s\n", argv[1]);
    // Contact sheets of the clips, for a person choosing or changing them.
    const QString sheets = qEnvironmentVariable("ORVANE_CLIP_SHEETS");
    // Contact sheets are drawn only after everything else succeeded and only when the environment
    // variable names a folder. A failure here is printed but does not change the exit status.
    if (ok && !sheets.isEmpty() && !writeClipSheets(root, sheets))
        std::fprintf(stderr, "orvane_content: could not write the clip sheets\n");
    return ok ? 0 : 1;
}
