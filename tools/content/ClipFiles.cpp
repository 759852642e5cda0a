/*
 * Draws each clip from crossClips as a GIF in both colours, reads every GIF back to confirm it
 * plays as drawn, and then checks the four language catalogues against the set of clip numbers.
 * The data path is: crossDots fixes the dot geometry once, levelsAt samples a clip's shade into
 * brightness steps for each frame, ClipPainter paints those steps, and writeAnimatedGif stores the
 * result. writeClipSheets only reads the GIFs under root, so writeCrossClips must already have
 * written them there.
 */
#include "tools/content/ClipFiles.h"
#include "core/CommaText.h"
#include "tools/content/ClipPainter.h"
#include "tools/content/CrossClips.h"
#include "tools/content/GifWriter.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <map>

namespace {

// Uses the same grid as ClipPainter, so a levels vector built here indexes exactly as paint
// expects.
constexpr int kGrid = ClipPainter::kGrid;
// An upgrade package replaces this line of every catalogue unless it names another, so every
// catalogue holds at least this many lines.
constexpr int kUpgradeLine = 25;
const char* const kLanguages[] = {"ENGLISH", "FRANCAIS", "NEDERLANDS", "ITALIANO"};

struct Colour
{
    const char* folder;
    TColor color;
};
const Colour kColours[] = {{"Green", clLime}, {"White", clWhite}};

// For example, root "/app", folder "Green" and number 3 give "/app/videos/Animation/Green/3.gif".
QString clipFile(const QString& root, const char* folder, int number)
{
    return root +
           QStringLiteral("/videos/Animation/%1/%2.gif").arg(QLatin1String(folder)).arg(number);
}

std::vector<Dot> crossDots(const ClipPainter& painter)
{
    std::vector<Dot> dots;
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            if (!painter.isCrossDot(x, y))
                continue;
            const double dx = x - (kGrid - 1) / 2.0, dy = y - (kGrid - 1) / 2.0;
            const double a = std::atan2(-dy, dx) / (2 * 3.14159265358979323846);
            dots.push_back({x, y, dx, dy, std::hypot(dx, dy), a - std::floor(a)});
        }
    return dots;
}

// Corner dots stay 0. t runs over [0, 1) and never reaches 1. The clamped shade is scaled to
// 0..kLevels and rounded, so 0.6 becomes 2.4 and then 2, while 0.63 becomes 2.52 and then 3.
std::vector<std::uint8_t> levelsAt(const ClipSpec& clip, const std::vector<Dot>& dots, int f)
{
    std::vector<std::uint8_t> levels(std::size_t(kGrid * kGrid), 0);
    const Moment m{f, clip.frames, double(f) / clip.frames};
    for (const Dot& d : dots) {
        const double v = std::clamp(clip.shade(d, m), 0.0, 1.0);
        levels[std::size_t(d.y * kGrid + d.x)] =
            std::uint8_t(std::lround(v * ClipPainter::kLevels));
    }
    return levels;
}

// The frames of a GIF as shown at every tick of tickCs, or an empty list when its timing does
// not fall on the ticks.
std::vector<QImage> decodeTicks(const QString& file, int tickCs, bool* loops)
{
    // loops is true only when the reader reports -1, which means the animation repeats forever.
    QImageReader reader(file);
    *loops = reader.loopCount() == -1;
    std::vector<QImage> ticks;
    while (reader.canRead()) {
        const QImage img = reader.read();
        if (img.isNull())
            break;
        const int delayMs = reader.nextImageDelay();
        // The tick in milliseconds is tickCs * 10. With tickCs 6 that is 60 ms, so a 120 ms frame
        // is pushed twice and a 90 ms frame rejects the whole file. The result is one image per
        // tick, which can be compared with the drawn frames one by one.
        if (delayMs <= 0 || delayMs % (tickCs * 10) != 0)
            return {};
        for (int i = 0; i < delayMs / (tickCs * 10); ++i)
            ticks.push_back(img.convertToFormat(QImage::Format_RGB32));
    }
    return ticks;
}

bool isDecimal(const QString& field)
{
    // Needs at least one ASCII digit and nothing else, so "", "-1" and " 7" all fail.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(field).hasMatch();
}

// Callers detect a read failure only through a non-empty error, so error must be empty on entry.
// The trailing empty piece left by a final newline is dropped, and each "\r" is stripped so CRLF
// files read the same as LF files.
QStringList readLines(const QString& file, QString* error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = file + QStringLiteral(": cannot be read");
        return {};
    }
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// The catalogues name the same animations by the same numbers on the same lines in every
// language, since entries store positions; every listed number has its clips.
bool cataloguesAgree(const QString& root, const QSet<int>& clips, QString* error)
{
    std::vector<QStringList> catalogues;
    for (const char* language : kLanguages) {
        const QString file =
            root + QStringLiteral("/language/%1/Animation.txt").arg(QLatin1String(language));
        catalogues.push_back(readLines(file, error));
        if (!error->isEmpty())
            return false;
        // Every catalogue must have at least kUpgradeLine lines, so an upgrade package always
        // finds the line it replaces.
        if (catalogues.back().size() < kUpgradeLine) {
            *error = file + QStringLiteral(": fewer than %1 lines").arg(kUpgradeLine);
            return false;
        }
    }
    QSet<int> listed;
    for (qsizetype i = 0; i < catalogues[0].size(); ++i) {
        const QStringList first = SplitCommaText(catalogues[0][i]);
        const QString where = QStringLiteral("Animation.txt line %1: ").arg(i + 1);
        // Field 0 is the name. Field 2 needs no digits, but the comparison below still requires it
        // to match across languages.
        if (first.size() < 6 || !isDecimal(first[1]) || !isDecimal(first[3]) ||
            !isDecimal(first[4]) || !isDecimal(first[5])) {
            *error = where + QStringLiteral("needs a name and five numbers");
            return false;
        }
        for (std::size_t l = 1; l < catalogues.size(); ++l) {
            const QStringList other =
                i < catalogues[l].size() ? SplitCommaText(catalogues[l][i]) : QStringList();
            // A line missing from another language gives an empty list. Since first.mid(1) holds
            // at least five fields, the inequality is true and short-circuits before other[0] is
            // read.
            if (other.mid(1) != first.mid(1) || other[0].isEmpty()) {
                *error = where + QLatin1String(kLanguages[l]) +
                         QStringLiteral(" differs from ENGLISH beyond the name");
                return false;
            }
        }
        // Only lines whose field 4 is exactly "1" must point at a clip. A line "Name,7,x,0,1,0"
        // therefore requires clip 7.
        if (first[4] == QLatin1String("1")) {
            const int number = first[1].toInt();
            if (!clips.contains(number)) {
                *error =
                    where + QStringLiteral("lists animation %1, which has no clip").arg(number);
                return false;
            }
            listed.insert(number);
        }
    }
    // The loop above walks only ENGLISH's lines, so this check is what catches surplus lines in
    // the other languages.
    for (qsizetype l = 1; l < qsizetype(catalogues.size()); ++l)
        if (catalogues[std::size_t(l)].size() != catalogues[0].size()) {
            *error = QStringLiteral("%1/Animation.txt has another number of lines than ENGLISH")
                         .arg(QLatin1String(kLanguages[l]));
            return false;
        }
    // This is the reverse direction: a clip that exists but is flagged on no line is also refused.
    for (const int number : clips)
        if (!listed.contains(number)) {
            *error = QStringLiteral("clip %1 is listed by no catalogue line").arg(number);
            return false;
        }
    return true;
}

// The labels of the contact sheets.
QFont labelFont()
{
    // The fixed pixel size keeps labels inside the 14 to 16 px strips the sheet layouts reserve
    // for them.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    return font;
}

// Every frame at the animation window's size, then the first again: the loop's seam.
QImage frameSheet(const std::vector<QImage>& frames)
{
    // frames must not be empty. Each cell is twice the frame size. With 12 frames there are 13
    // cells, which makes 3 rows of 6; the last cell wraps to frames[0] through k % size.
    const int big = 2 * frames[0].width(), gap = 6, perRow = 6;
    const int count = int(frames.size()) + 1;
    QImage sheet(perRow * (big + gap) + gap,
                 ((count + perRow - 1) / perRow) * (big + 2 * gap + 14) + gap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter p(&sheet);
    p.setFont(labelFont());
    p.setPen(Qt::black);
    for (int k = 0; k < count; ++k) {
        const int x = gap + (k % perRow) * (big + gap);
        const int y = gap + (k / perRow) * (big + 2 * gap + 14);
        p.drawImage(QRect(x, y, big, big), frames[std::size_t(k % int(frames.size()))]);
        p.drawText(QRect(x, y + big, big, 16), Qt::AlignCenter,
                   k < int(frames.size()) ? QString::number(k) : QStringLiteral("0 again"));
    }
    return sheet;
}

} // namespace

// Stops at the first problem and leaves any files already written in place.
bool writeCrossClips(const QString& root, QString* error)
{
    ClipPainter painter;
    const std::vector<Dot> dots = crossDots(painter);
    const std::vector<ClipSpec> clips =
        crossClips([&](int c, int r) { return painter.miniCrossLit(c, r); });
    QSet<int> numbers;
    // The mkpath result is not checked; a folder that could not be made shows up as a write
    // failure below.
    for (const Colour& colour : kColours)
        QDir().mkpath(root + QStringLiteral("/videos/Animation/") + QLatin1String(colour.folder));
    for (const ClipSpec& clip : clips) {
        if (clip.tickCs < kMinTickCs || numbers.contains(clip.number)) {
            *error = QStringLiteral("clip %1: a frame shorter than %2 cs or a second clip of "
                                    "that number")
                         .arg(clip.number)
                         .arg(kMinTickCs);
            return false;
        }
        numbers.insert(clip.number);
        // Levels are computed once per clip and shared by both colours, so the green and white
        // files differ only in colour.
        std::vector<std::vector<std::uint8_t>> levels;
        for (int f = 0; f < clip.frames; ++f)
            levels.push_back(levelsAt(clip, dots, f));
        for (const Colour& colour : kColours) {
            std::vector<QImage> frames;
            for (const auto& l : levels)
                frames.push_back(painter.paint(l, colour.color, clip.miniCross));
            const QString file = clipFile(root, colour.folder, clip.number);
            if (!writeAnimatedGif(file, frames, ClipPainter::palette(colour.color), clip.tickCs)) {
                *error = file + QStringLiteral(": cannot be written");
                return false;
            }
            bool loops = false;
            // The comparison is exact and per tick, and the file must also loop forever.
            if (decodeTicks(file, clip.tickCs, &loops) != frames || !loops) {
                *error = file + QStringLiteral(": does not play back as drawn");
                return false;
            }
        }
    }
    // Catalogues are checked only after every clip is written, against the numbers actually
    // produced.
    return cataloguesAgree(root, numbers, error);
}

bool writeClipSheets(const QString& root, const QString& folder)
{
    QDir().mkpath(folder);
    ClipPainter painter;
    const std::vector<ClipSpec> clips =
        crossClips([&](int c, int r) { return painter.miniCrossLit(c, r); });
    // There are 12 green moments and 2 white ones in each row, after a label column 230 px wide.
    const int side = 12 * ClipPainter::kModeWidth, gap = 6, label = 230, moments = 12;
    QImage overview(label + (moments + 2) * (side + gap), int(clips.size()) * (side + 2 * gap),
                    QImage::Format_RGB32);
    overview.fill(QColor(200, 200, 200));
    QPainter sheet(&overview);
    sheet.setFont(labelFont());
    bool ok = true;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const ClipSpec& clip = clips[i];
        const int top = int(i) * (side + 2 * gap) + gap;
        std::map<QString, std::vector<QImage>> ticks;
        qint64 bytes = 0;
        for (const Colour& colour : kColours) {
            const QString file = clipFile(root, colour.folder, clip.number);
            bool loops = false;
            // The loop flag is not used here; only the decoded ticks matter.
            ticks[QLatin1String(colour.folder)] = decodeTicks(file, clip.tickCs, &loops);
            bytes += QFileInfo(file).size();
        }
        const std::vector<QImage>& green = ticks[QStringLiteral("Green")];
        const std::vector<QImage>& white = ticks[QStringLiteral("White")];
        // A clip that is missing or mis-timed leaves its row blank and makes the result false, but
        // the remaining clips are still drawn.
        if (green.empty() || white.empty()) {
            ok = false;
            continue;
        }
        sheet.setPen(Qt::black);
        // For example, 40 frames of 6 cs read "= 2.4 s". The byte count is the sum of both colour
        // files.
        sheet.drawText(QRect(gap, top, label - gap, side), Qt::AlignVCenter | Qt::TextWordWrap,
                       QStringLiteral("%1  %2\n%3 frames of %4 cs = %5 s\n%6 bytes (both)")
                           .arg(clip.number)
                           .arg(QLatin1String(clip.title))
                           .arg(clip.frames)
                           .arg(clip.tickCs)
                           .arg(clip.frames * clip.tickCs / 100.0)
                           .arg(bytes));
        // Ticks are picked evenly. With 40 ticks, k runs to indices 0, 3, 6 and so on up to 36.
        for (int k = 0; k < moments; ++k)
            sheet.drawImage(label + k * (side + gap), top,
                            green[std::size_t(k * int(green.size()) / moments)]);
        // White is shown at a quarter and at three quarters; with 40 ticks these are indices 10
        // and 30.
        for (int k = 0; k < 2; ++k)
            sheet.drawImage(label + (moments + k) * (side + gap), top,
                            white[std::size_t((2 * k + 1) * int(white.size()) / 4)]);

        // If the green save fails, the && skips the white save. Either failure makes ok false for
        // the rest of the call.
        ok = frameSheet(green).save(folder + QStringLiteral("/clip_%1.png").arg(clip.number)) &&
             frameSheet(white).save(folder +
                                    QStringLiteral("/clip_%1_white.png").arg(clip.number)) &&
             ok;
    }
    // Finishes painting on overview before the image is saved.
    sheet.end();
    return overview.save(folder + QStringLiteral("/clips.png")) && ok;
}
