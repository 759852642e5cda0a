#include "cross/GifExport.h"
#include "core/AnimationTables.h"
#include "core/GifWriter.h"
#include "cross/ClipPlayback.h"
#include "cross/GifPalette.h"
#include "cross/GifTimeline.h"
#include "cross/PreviewLayout.h"
#include "cross/StepSchedule.h"
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

GifExportJob GifExportJob::capture(const std::vector<TCrossProgramData>& entries,
                                   GifExportSettings settings)
{
    GifExportJob job;
    job.plan = ProgramSequencer(ProgramSequencer::fromCopy(entries, AnimationNumbers)).plan();
    job.startTime = appClock().now();
    job.separators = localeSeparators();
    job.settings = settings;
    if (settings.scene)
        job.scene = QImage(PreviewLayout::scenePicture());
    return job;
}

namespace {

using PreviewLayout::CornerSide;
using PreviewLayout::CrossSide;
using Pixels = std::vector<std::uint8_t>; // palette indices, row by row

// A program plays at most this long in a GIF: an entry from a file that would scroll for
// hours still gives a file.
constexpr std::uint32_t LongestProgramMs = 4u * 60u * 60u * 1000u;

std::uint32_t rgbOf(QRgb c)
{
    return std::uint32_t(c) & 0xFFFFFFu;
}

// A clip as the preview's clip player shows it: each frame over the dark cross square, with
// the time it shows at the entry's speed.
struct Clip
{
    std::vector<QImage> frames; // CrossSide x CrossSide, opaque
    std::vector<int> delaysMs;  // as read, before the speed
    std::vector<Pixels> shown;  // the frames in palette indices, once the palette is known
};

// The frames of a clip file; none for a missing or damaged file or one larger than the cross.
Clip readClip(const QString& path)
{
    Clip clip;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > CrossSide || size.height() > CrossSide)
        return clip;
    for (;;) {
        const QImage frame = reader.read();
        if (frame.isNull())
            break;
        QImage square(CrossSide, CrossSide, QImage::Format_RGB32);
        square.fill(Qt::black);
        QPainter p(&square);
        p.drawImage(0, 0, frame); // at the top left corner, as the player draws it
        p.end();
        clip.frames.push_back(std::move(square));
        clip.delaysMs.push_back(reader.nextImageDelay());
    }
    return clip;
}

// The cross's canvas writing palette indices: the engine only ever paints the colours the
// palette reserves for it.
class IndexCanvas final : public CrossCanvas
{
public:
    explicit IndexCanvas(PaletteIndex& palette) : palette_(palette) {}
    Pixels pixels;
    int side = 0;

    void resize(int s) override
    {
        side = s;
        pixels.assign(std::size_t(s) * std::size_t(s), 0);
    }
    void fillRect(int left, int top, int right, int bottom, TColor color) override
    {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, side);
        bottom = std::min(bottom, side);
        if (left >= right)
            return;
        const std::uint8_t index = palette_(GifPalette::rgbOf(color));
        for (int y = top; y < bottom; ++y)
            std::memset(pixels.data() + std::size_t(y) * std::size_t(side) + std::size_t(left),
                        index, std::size_t(right - left));
    }

private:
    PaletteIndex& palette_;
};

// The picture w x h of indices at dst (rows `stride` apart), every pixel made s x s.
void scaleInto(const std::uint8_t* src, int w, int h, int s, std::uint8_t* dst, std::size_t stride)
{
    const std::size_t width = std::size_t(w) * std::size_t(s);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = dst + std::size_t(y) * std::size_t(s) * stride;
        for (int x = 0; x < w; ++x)
            std::memset(row + std::size_t(x) * std::size_t(s),
                        src[std::size_t(y) * std::size_t(w) + std::size_t(x)], std::size_t(s));
        for (int k = 1; k < s; ++k)
            std::memcpy(row + std::size_t(k) * stride, row, width);
    }
}

class Exporter
{
public:
    Exporter(const GifExportJob& job, const GifExportProgress& progress)
        : job_(job), progress_(progress),
          scale_(std::clamp(job.settings.scale, GifExportChoice::Scales.front(),
                            GifExportChoice::Scales.back()))
    {
    }

    GifExportResult run(const QString& fileName);

private:
    enum class Layer { Dark, Cross, Clip };

    void readClips();
    std::vector<std::uint32_t> makePalette() const;
    void layOut();
    Pixels indicesOf(const QImage& image, QRect part);

    void play(const ProgramSequencer::Entry& e);
    // When each timer fires next, on the export's clock; Never when it does not run.
    static constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();
    std::int64_t stepDue() const;
    std::int64_t entryDue() const;
    std::int64_t clipDue() const;
    bool clipMoves() const { return layer_ == Layer::Clip && clip_ && clip_->delaysMs.size() > 1; }
    std::uint32_t nextEvent() const;
    void compose(Pixels& out) const;
    bool emitShown(std::uint32_t until);

    const GifExportJob& job_;
    const GifExportProgress& progress_;
    const int scale_;

    std::map<QString, Clip> clips_;
    std::unique_ptr<PaletteIndex> palette_;
    QSize picture_;     // the GIF's picture before scaling
    QPoint crossAt_;    // the cross square's corner in it
    Pixels background_; // the picture without the cross, scaled

    FakeClock clock_;
    std::unique_ptr<IndexCanvas> canvas_;
    std::unique_ptr<CrossEngine> engine_;
    ProgramSequencer sequencer_{{}, &clock_};

    // The cross's step timer, paced as the cross's widget paces it.
    StepSchedule steps_;
    // The preview's entry timer: ticks each second from the entry's start.
    bool animActive_ = false;
    std::uint32_t animOrigin_ = 0;
    // The clip player.
    Layer layer_ = Layer::Dark;
    const Clip* clip_ = nullptr;
    std::size_t clipFrame_ = 0;
    std::uint32_t clipNext_ = 0;
    int clipSpeed_ = 100;

    int entriesStarted_ = 0;
    std::uint64_t events_ = 0;
    static constexpr std::uint64_t ProgressEvents = 4096;
    bool wrapped_ = false;
    bool cancelled_ = false;

    Pixels dark_;  // the unlit square with its corners
    Pixels shown_; // the cross square as the GIF shows it now
    std::uint32_t shownSince_ = 0;
    bool firstWritten_ = false;
    Pixels scaled_;
    GifTimeline timeline_;
    GifWriter writer_;
};

void Exporter::readClips()
{
    for (const ProgramSequencer::Entry& e : job_.plan)
        if (e.shows == ProgramSequencer::Shows::Clip && !e.clipPath.isEmpty()) {
            const QString file = gifFileFor(e.clipPath);
            if (!clips_.count(file))
                clips_.emplace(file, readClip(file));
        }
}

std::vector<std::uint32_t> Exporter::makePalette() const
{
    std::vector<std::uint32_t> reserved = GifPalette::crossColours(job_.plan);
    constexpr int Room = 255; // one index more marks what a frame leaves unchanged
    GifPalette::Histogram rest;
    const auto count = [&](const QImage& image, QRect part) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = part.left(); x <= part.right(); ++x)
                ++rest[rgbOf(row[x])];
        }
    };
    for (const auto& [file, clip] : clips_)
        for (const QImage& frame : clip.frames)
            count(frame, frame.rect());
    if (!job_.scene.isNull()) {
        const QImage scene = job_.scene.convertToFormat(QImage::Format_RGB32);
        count(scene, PreviewLayout::visiblePart(scene.size()));
        rest[0xFFFFFFu] += 1; // the window's white around a small picture
    }
    if (int(reserved.size()) > Room) {
        // More colours than a GIF holds: every colour of the cross shares the palette.
        for (std::uint32_t c : reserved)
            rest[c] += 1;
        return GifPalette::medianCut(rest, Room);
    }
    for (std::uint32_t c : reserved)
        rest.erase(c);
    for (std::uint32_t c : GifPalette::medianCut(rest, Room - int(reserved.size())))
        reserved.push_back(c);
    return reserved;
}

Pixels Exporter::indicesOf(const QImage& image, QRect part)
{
    Pixels out;
    out.reserve(std::size_t(part.width()) * std::size_t(part.height()));
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = part.left(); x <= part.right(); ++x)
            out.push_back((*palette_)(rgbOf(row[x])));
    }
    return out;
}

// The picture without the cross: plain, the cross square alone; with the scene, the preview
// window's picture area (720 x 397) with the scene where the window shows it.
void Exporter::layOut()
{
    QImage picture;
    if (job_.settings.scene) {
        picture =
            QImage(PreviewLayout::ClientWidth, PreviewLayout::ImageHeight, QImage::Format_RGB32);
        picture.fill(Qt::white);
        if (!job_.scene.isNull()) {
            QPainter p(&picture);
            p.drawImage(PreviewLayout::pictureInWindow(job_.scene.size()).topLeft(), job_.scene);
        }
        crossAt_ = PreviewLayout::crossSquare().topLeft();
    } else {
        picture = QImage(CrossSide, CrossSide, QImage::Format_RGB32);
        picture.fill(Qt::black);
        crossAt_ = {0, 0};
    }
    picture_ = picture.size();
    const Pixels plain = indicesOf(picture, picture.rect());
    const std::size_t w = std::size_t(picture_.width()) * std::size_t(scale_);
    background_.resize(w * std::size_t(picture_.height()) * std::size_t(scale_));
    scaleInto(plain.data(), picture_.width(), picture_.height(), scale_, background_.data(), w);
}

// The corner panels of the preview lie over whatever the square shows.
void paintCorners(Pixels& square, std::uint8_t white)
{
    for (int y = 0; y < CrossSide; ++y) {
        if (y >= CornerSide && y < CrossSide - CornerSide)
            continue;
        std::uint8_t* row = square.data() + std::size_t(y) * CrossSide;
        std::memset(row, white, CornerSide);
        std::memset(row + CrossSide - CornerSide, white, CornerSide);
    }
}

void Exporter::compose(Pixels& out) const
{
    switch (layer_) {
    case Layer::Cross:
        out = canvas_->pixels;
        break;
    case Layer::Clip:
        out = clip_ && !clip_->shown.empty() ? clip_->shown[clipFrame_] : dark_;
        break;
    case Layer::Dark:
        out = dark_;
        break;
    }
    paintCorners(out, (*palette_)(0xFFFFFFu));
}

void Exporter::play(const ProgramSequencer::Entry& e)
{
    if (e.index == 0 && entriesStarted_ > 0) {
        wrapped_ = true; // played once through
        return;
    }
    ++entriesStarted_;
    if (progress_ && !progress_(entriesStarted_ - 1, int(job_.plan.size())))
        cancelled_ = true;
    switch (e.shows) {
    case ProgramSequencer::Shows::Clip: {
        engine_->setStop(true);
        const auto it = clips_.find(gifFileFor(e.clipPath));
        clip_ = e.clipPath.isEmpty() || it == clips_.end() ? nullptr : &it->second;
        layer_ = Layer::Clip;
        clipFrame_ = 0;
        clipSpeed_ = GifSpeedPercent(e.clipSpeed);
        if (clipMoves())
            clipNext_ = clock_.ticks +
                        std::uint32_t(std::max(playedDelayMs(clip_->delaysMs[0], clipSpeed_), 1));
        break;
    }
    case ProgramSequencer::Shows::Cross:
        clip_ = nullptr;
        layer_ = Layer::Cross;
        ProgramSequencer::playOnCross(*engine_, e.cross);
        break;
    case ProgramSequencer::Shows::Nothing:
        break;
    }
    animActive_ = e.timeLimit > 0;
    animOrigin_ = clock_.ticks;
}

std::int64_t Exporter::stepDue() const
{
    return steps_.active() ? std::int64_t(steps_.nextDue()) : Never;
}

// The entry ends at the first whole second of its timer at or after its time.
std::int64_t Exporter::entryDue() const
{
    const std::int64_t limit = sequencer_.current().timeLimit;
    return animActive_ ? std::int64_t(animOrigin_) + (limit + 999) / 1000 * 1000 : Never;
}

std::int64_t Exporter::clipDue() const
{
    return clipMoves() ? std::int64_t(clipNext_) : Never;
}

std::uint32_t Exporter::nextEvent() const
{
    const std::int64_t next = std::min({stepDue(), entryDue(), clipDue()});
    return next == Never ? std::numeric_limits<std::uint32_t>::max()
                         : std::uint32_t(std::min<std::int64_t>(next, LongestProgramMs));
}

bool Exporter::emitShown(std::uint32_t until)
{
    const int delay = timeline_.delayCs(until - shownSince_);
    shownSince_ = until;
    if (delay == 0)
        return true;
    const int s = scale_;
    const int side = CrossSide * s;
    if (!firstWritten_) {
        // The whole picture once; after it, only the cross square changes.
        const std::size_t w = std::size_t(picture_.width()) * std::size_t(s);
        scaled_ = background_;
        scaleInto(
            shown_.data(), CrossSide, CrossSide, s,
            scaled_.data() + std::size_t(crossAt_.y() * s) * w + std::size_t(crossAt_.x() * s), w);
        firstWritten_ = true;
        return writer_.addFrame(scaled_.data(), delay);
    }
    scaled_.resize(std::size_t(side) * std::size_t(side));
    scaleInto(shown_.data(), CrossSide, CrossSide, s, scaled_.data(), std::size_t(side));
    const GifWriter::Rect region{crossAt_.x() * s, crossAt_.y() * s, side, side};
    return writer_.addFrame(region, scaled_.data(), delay);
}

GifExportResult Exporter::run(const QString& fileName)
{
    GifExportResult result;
    const auto fail = [&](const QString& why) {
        writer_.cancel();
        result.error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(fileName), why);
        return result;
    };
    if (job_.plan.empty())
        return fail(QStringLiteral("the program has no entries"));

    readClips();
    palette_ = std::make_unique<PaletteIndex>(makePalette());
    for (auto& [file, clip] : clips_) {
        for (const QImage& frame : clip.frames)
            clip.shown.push_back(indicesOf(frame, frame.rect()));
        clip.frames.clear();
    }
    layOut();
    if (!writer_.open(fileName, picture_.width() * scale_, picture_.height() * scale_,
                      palette_->palette()))
        return fail(writer_.errorString());

    // The preview's cross: its own canvas, clock and separators.
    clock_.ticks = 0;
    clock_.current = job_.startTime;
    canvas_ = std::make_unique<IndexCanvas>(*palette_);
    engine_ = std::make_unique<CrossEngine>(canvas_.get());
    engine_->setClock(&clock_);
    engine_->setSeparators(job_.separators);
    ApplyCrossDesignValues(*engine_);
    const auto followTimer = [this] {
        steps_.follow(engine_->timerRunning(), engine_->timerInterval(), clock_.ticks);
    };
    engine_->onTimerChanged = followTimer;
    engine_->onReceiveState = [this] { sequencer_.ReceiveState(true); };
    followTimer();
    if (canvas_->side != CrossSide)
        return fail(QStringLiteral("the cross cannot be drawn"));
    dark_.assign(std::size_t(CrossSide) * CrossSide, (*palette_)(0));
    paintCorners(dark_, (*palette_)(0xFFFFFFu));

    sequencer_.setProgram(ProgramSequencer::fromPlan(job_.plan));
    sequencer_.play = [this](const ProgramSequencer::Entry& e) { play(e); };
    sequencer_.start();
    compose(shown_);

    Pixels live;
    while (!wrapped_ && !cancelled_) {
        const std::uint32_t t = nextEvent();
        if (t == std::numeric_limits<std::uint32_t>::max() || t >= LongestProgramMs) {
            // Nothing more would ever change: the entry stays as it is for its hold time.
            clock_.advance(std::min<std::uint32_t>(
                ProgramSequencer::holdTime(sequencer_.current().data),
                LongestProgramMs - std::min(clock_.ticks, LongestProgramMs)));
            break;
        }
        clock_.advance(t - clock_.ticks);
        // The events due now, in the order of their timers.
        const std::int64_t now = clock_.ticks;
        if (now >= entryDue())
            sequencer_.AnimTimerTimer();
        if (!wrapped_ && now >= stepDue())
            steps_.run(clock_.ticks, [this] { engine_->SteptimeTimer(); });
        if (!wrapped_ && now >= clipDue()) {
            clipFrame_ = (clipFrame_ + 1) % clip_->shown.size();
            clipNext_ +=
                std::uint32_t(std::max(playedDelayMs(clip_->delaysMs[clipFrame_], clipSpeed_), 1));
        }
        if (wrapped_)
            break;
        // A long entry still answers a cancel.
        if (progress_ && ++events_ % ProgressEvents == 0 &&
            !progress_(entriesStarted_ - 1, int(job_.plan.size())))
            cancelled_ = true;
        compose(live);
        if (live != shown_) {
            if (!emitShown(clock_.ticks))
                return fail(writer_.errorString());
            shown_.swap(live);
        }
    }
    if (cancelled_) {
        writer_.cancel();
        result.cancelled = true;
        return result;
    }
    if (!emitShown(clock_.ticks) || !writer_.finish())
        return fail(writer_.errorString());
    if (progress_)
        progress_(int(job_.plan.size()), int(job_.plan.size()));
    result.ok = true;
    result.frames = writer_.framesWritten();
    result.bytes = QFileInfo(fileName).size();
    result.playMs = clock_.ticks;
    result.gifMs = timeline_.elapsedMs();
    return result;
}

} // namespace

GifExportResult exportGif(const GifExportJob& job, const QString& fileName,
                          const GifExportProgress& progress)
{
    return Exporter(job, progress).run(fileName);
}
