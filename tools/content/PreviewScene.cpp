/*
 * Paints a fixed evening street scene for the cross preview: a sky, neighbouring houses, a
 * building with a green shop front, the pavement, a street lamp and a hanging light box around
 * CrossSquare. draw() calls the painters back to front on one antialiased QPainter, so each layer
 * covers what came before. Every random-looking placement comes from a seeded Lcg. Changing the
 * number or order of its calls therefore moves everything drawn after them. write() saves the
 * result as pictures/preview_scene.png under the given folder.
 */
#include "tools/content/PreviewScene.h"
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <cstdint>

namespace PreviewScene {
namespace {

// Deterministic, so the shipped picture is the same on every build.
class Lcg
{
public:
    // A linear congruential generator: s becomes s x 1664525 + 1013904223, wrapping modulo 2^32 as
    // unsigned arithmetic does.
    explicit Lcg(std::uint32_t seed) : s_(seed) {}
    std::uint32_t next()
    {
        s_ = s_ * 1664525u + 1013904223u;
        // Returns the upper 24 bits, because the low bits of a generator with a power-of-two
        // modulus repeat with short periods.
        return s_ >> 8;
    }
    // Returns an integer in [lo, hi] with both ends included: in(1, 4) is 1 + next() % 4, so 1 to
    // 4. hi must not be below lo.
    int in(int lo, int hi) { return lo + int(next() % std::uint32_t(hi - lo + 1)); }
    // Returns a value from 0 to 0.9999 in steps of 0.0001.
    double unit() { return double(next() % 10000u) / 10000.0; }

private:
    std::uint32_t s_;
};

// Building lines, from the top.
constexpr int RoofTop = 118;
// Heights in pixels: the roof runs from 118 to 150, the cornice band from 150 to 162, stone from
// 162, the string course sits at 262, the fascia runs from 292 to 322 and the shop front down to
// 458. The building spans x 70 to 640.
constexpr int CorniceTop = 150;
constexpr int CorniceBottom = 162;
constexpr int StringCourse = 262;
constexpr int FasciaTop = 292;
constexpr int FasciaBottom = 322;
constexpr int ShopBottom = 458; // the pavement starts here
constexpr int BuildingLeft = 70;
constexpr int BuildingRight = 640;

const QColor kShopGreen(18, 61, 44);
const QColor kShopGreenLight(32, 96, 68);
// Gold is used for the fascia line and the door handles, iron for the lamps and the sign bracket.
const QColor kGold(201, 164, 74);
const QColor kIron(20, 20, 26);

// Paints the sky gradient, 70 stars and a crescent moon.
void sky(QPainter& p)
{
    QLinearGradient g(0, 0, 0, 320);
    g.setColorAt(0.00, QColor(9, 14, 42));
    g.setColorAt(0.30, QColor(28, 34, 84));
    g.setColorAt(0.55, QColor(72, 58, 112));
    g.setColorAt(0.78, QColor(164, 92, 108));
    g.setColorAt(1.00, QColor(232, 150, 92));
    // The gradient ends at 320 but the fill runs to 340, so past the last stop the end colour
    // carries on.
    p.fillRect(QRect(0, 0, Width, 340), g);

    Lcg rnd(7);
    for (int i = 0; i < 70; ++i) {
        // Each star takes its draws from rnd in a fixed order (x, y, brightness, size), so the
        // star field is the same on every run.
        const double x = rnd.in(0, Width - 1), y = rnd.in(FirstVisibleRow, 200);
        // Brightness fades with depth below FirstVisibleRow and is clamped at 0 if it turns
        // negative. At 80 rows down with a unit of 0.5 it is 0.25 + 0.75 x 0.5 x 0.5 = 0.44, an
        // alpha of 111. About 15 % of the stars get radius 1.1.
        const double a = 0.25 + 0.75 * rnd.unit() * (1.0 - (y - FirstVisibleRow) / 160.0);
        const double r = rnd.unit() < 0.15 ? 1.1 : 0.6;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 235, int(255 * std::max(0.0, a))));
        // The half-pixel offset centres each star on its pixel.
        p.drawEllipse(QPointF(x + 0.5, y + 0.5), r, r);
    }

    // A young moon over the right-hand roofs.
    const QPointF moon(674, 112);
    QRadialGradient halo(moon, 34);
    halo.setColorAt(0, QColor(255, 244, 214, 90));
    halo.setColorAt(1, QColor(255, 244, 214, 0));
    p.setBrush(halo);
    p.drawEllipse(moon, 34, 34);
    // The crescent is a radius-9 disc minus a radius-8.5 disc shifted 4.5 right and 2.5 up, which
    // leaves a thin rim on the left and lower side.
    QPainterPath disc;
    disc.addEllipse(moon, 9, 9);
    QPainterPath shade;
    shade.addEllipse(moon + QPointF(4.5, -2.5), 8.5, 8.5);
    p.setBrush(QColor(255, 246, 220));
    p.drawPath(disc.subtracted(shade));
}

// Draws a sash window in r in layers: the stone surround and sill, then glass, then the frame with
// a central bar and two bars at thirds. The glass is either warm, with curtains and a lamp glow,
// or dark, with a diagonal sheen. Only lit windows draw from rnd, once each, so which windows are
// lit shifts the lamp positions of later ones.
void windowPane(QPainter& p, const QRectF& r, bool lit, Lcg& rnd)
{
    // Stone surround and sill.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(138, 124, 120));
    p.drawRect(r.adjusted(-5, -6, 5, 4));
    p.setBrush(QColor(160, 146, 140));
    p.drawRect(QRectF(r.left() - 8, r.bottom() + 4, r.width() + 16, 5));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (lit) {
        g.setColorAt(0, QColor(255, 214, 140));
        g.setColorAt(1, QColor(226, 146, 70));
    } else {
        g.setColorAt(0, QColor(40, 48, 98));
        g.setColorAt(1, QColor(72, 64, 110));
    }
    p.setBrush(g);
    p.drawRect(r);
    if (lit) {
        // Curtains drawn to the sides, a lamp somewhere in the room.
        p.setBrush(QColor(150, 62, 40, 200));
        p.drawRect(QRectF(r.left(), r.top(), r.width() * 0.2, r.height()));
        p.drawRect(QRectF(r.right() - r.width() * 0.2, r.top(), r.width() * 0.2, r.height()));
        // The lamp's glow centre moves up to 8 pixels left or right and sits 10 above the middle
        // of the pane.
        QRadialGradient lamp(r.center() + QPointF(rnd.in(-8, 8), -10), r.width() * 0.6);
        lamp.setColorAt(0, QColor(255, 240, 200, 150));
        lamp.setColorAt(1, QColor(255, 240, 200, 0));
        p.setBrush(lamp);
        p.drawRect(r);
    } else {
        // The evening sky in the glass.
        QLinearGradient sheen(r.topLeft(), r.bottomRight());
        sheen.setColorAt(0.35, QColor(255, 255, 255, 0));
        sheen.setColorAt(0.5, QColor(210, 170, 200, 60));
        sheen.setColorAt(0.65, QColor(255, 255, 255, 0));
        p.setBrush(sheen);
        p.drawRect(r);
    }
    // Frame and glazing bars.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(236, 230, 222), 2.5));
    p.drawRect(r);
    p.setPen(QPen(QColor(236, 230, 222), 1.6));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    for (int i = 1; i < 3; ++i) {
        const double y = r.top() + r.height() * i / 3.0;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

// Draws two darker houses either side of the building. The left house reaches 4 pixels past
// BuildingLeft, so the facade drawn later covers its edge with no gap.
void neighbours(QPainter& p)
{
    p.setPen(Qt::NoPen);
    // Left: a lower house with a chimney, right: a gabled one, both in shadow.
    p.setBrush(QColor(34, 30, 46));
    p.drawRect(QRect(0, 178, BuildingLeft + 4, ShopBottom - 178));
    p.drawRect(QRect(26, 150, 16, 30));
    p.setBrush(QColor(44, 38, 56));
    p.drawRect(QRect(22, 146, 24, 6));
    QPolygonF gable;
    gable << QPointF(BuildingRight - 4, 176) << QPointF(674, 140) << QPointF(Width, 160)
          << QPointF(Width, ShopBottom) << QPointF(BuildingRight - 4, ShopBottom);
    p.setBrush(QColor(38, 33, 50));
    p.drawPolygon(gable);
    Lcg rnd(11);
    // Three lit windows, each split by a dark centre bar. The pen is set back to none after each
    // one, so the next fill has no outline.
    const QRectF lit[] = {{12, 214, 26, 40}, {660, 200, 24, 38}, {660, 300, 24, 40}};
    for (const QRectF& r : lit) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(246, 196, 120));
        g.setColorAt(1, QColor(198, 118, 60));
        p.setBrush(g);
        p.drawRect(r);
        p.setPen(QPen(QColor(30, 26, 40), 2));
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        p.setPen(Qt::NoPen);
    }
    // A dark window below the left house's lit one.
    p.setBrush(QColor(52, 50, 78));
    p.drawRect(QRectF(12, 300, 26, 40));
    (void)rnd;
}

// Draws the building: a slate mansard with two dormers, a stone wall with coursing, a cornice with
// dentils, the string course and four upper windows. One Lcg seeded with 3 serves the dormers
// first and then the upper windows.
void facade(QPainter& p)
{
    p.setPen(Qt::NoPen);
    // Mansard roof with two dormers.
    QPolygonF roof;
    // The roof narrows by 14 pixels at the top and overhangs the wall by 2 at the cornice.
    roof << QPointF(BuildingLeft + 14, RoofTop) << QPointF(BuildingRight - 14, RoofTop)
         << QPointF(BuildingRight + 2, CorniceTop) << QPointF(BuildingLeft - 2, CorniceTop);
    QLinearGradient slate(0, RoofTop, 0, CorniceTop);
    slate.setColorAt(0, QColor(46, 50, 72));
    slate.setColorAt(1, QColor(30, 32, 48));
    p.setBrush(slate);
    p.drawPolygon(roof);
    p.setPen(QPen(QColor(58, 62, 88), 1));
    // Slate courses run every 6 pixels between the roof top and the cornice.
    for (int y = RoofTop + 6; y < CorniceTop; y += 6)
        p.drawLine(QPointF(BuildingLeft, y), QPointF(BuildingRight, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(88, 96, 130));
    p.drawRect(QRectF(BuildingLeft + 14, RoofTop - 2, BuildingRight - BuildingLeft - 28, 3));
    Lcg rnd(3);
    const double dormers[] = {196, 486};
    // Dormers are 36 x 28 at x 196 and 486; only the second is lit.
    for (int i = 0; i < 2; ++i) {
        const QRectF d(dormers[i], RoofTop + 4, 36, 28);
        p.setBrush(QColor(122, 110, 108));
        p.drawRect(d.adjusted(-4, -6, 4, 0));
        QPolygonF cap;
        cap << QPointF(d.left() - 7, d.top() - 6) << QPointF(d.center().x(), d.top() - 16)
            << QPointF(d.right() + 7, d.top() - 6);
        p.setBrush(QColor(40, 44, 64));
        p.drawPolygon(cap);
        windowPane(p, d.adjusted(2, 2, -2, 0), i == 1, rnd);
        p.setPen(Qt::NoPen);
    }

    // Stone, a little warmer and lighter where the shop lights it.
    const QRect wall(BuildingLeft, CorniceBottom, BuildingRight - BuildingLeft,
                     ShopBottom - CorniceBottom);
    QLinearGradient stone(0, wall.top(), 0, wall.bottom());
    stone.setColorAt(0, QColor(82, 72, 88));
    stone.setColorAt(0.55, QColor(104, 88, 90));
    stone.setColorAt(1, QColor(124, 100, 90));
    p.setBrush(stone);
    p.drawRect(wall);
    p.setPen(QPen(QColor(40, 30, 40, 46), 1));
    // Stone courses run every 14 pixels down to the fascia. The vertical joints shift by 22
    // pixels, half their 44-pixel spacing, on every other course, so they stagger.
    for (int y = wall.top() + 14, row = 0; y < FasciaTop; y += 14, ++row) {
        p.drawLine(wall.left(), y, wall.right(), y);
        for (int x = wall.left() + (row % 2 ? 22 : 0); x < wall.right(); x += 44)
            p.drawLine(x, y - 14, x, y);
    }
    p.setPen(Qt::NoPen);

    // Cornice with its dentils, and the string course under the upper floor.
    p.setBrush(QColor(150, 136, 134));
    // Drawn after the wall, so the cornice covers the wall's top edge. The 6 x 4 dentils hang
    // below it every 10 pixels.
    p.drawRect(QRect(BuildingLeft - 4, CorniceTop, BuildingRight - BuildingLeft + 8,
                     CorniceBottom - CorniceTop));
    p.setBrush(QColor(112, 100, 104));
    for (int x = BuildingLeft; x < BuildingRight; x += 10)
        p.drawRect(QRect(x, CorniceBottom, 6, 4));
    p.setBrush(QColor(140, 124, 120));
    p.drawRect(QRect(BuildingLeft, StringCourse, BuildingRight - BuildingLeft, 7));

    // Upper floor: two windows lit, two dark.
    const double xs[] = {104, 212, 440, 548};
    // The windows start at y 180 and are 70 tall, so they end at 250, above the string course at
    // 262.
    const bool lit[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i)
        windowPane(p, QRectF(xs[i], 180, 56, 70), lit[i], rnd);
}

// Fills r with three shelves of boxes and bottles from an Lcg seeded per window, so each window's
// stock is fixed and the two windows differ.
void shelves(QPainter& p, const QRectF& r, std::uint32_t seed)
{
    Lcg rnd(seed);
    const QColor packs[] = {QColor(236, 240, 246), QColor(120, 190, 230), QColor(250, 206, 120),
                            QColor(214, 110, 120), QColor(150, 214, 160), QColor(246, 246, 226),
                            QColor(180, 160, 220)};
    const int rows = 3;
    for (int row = 0; row < rows; ++row) {
        // Boards sit at (row + 1) / 3.6 of the height. In a display window's 72-pixel shelf area
        // that puts them 20, 40 and 60 pixels down, leaving room under the last board.
        const double base = r.top() + r.height() * (row + 1) / (rows + 0.6);
        p.setBrush(QColor(120, 84, 50));
        p.drawRect(QRectF(r.left(), base, r.width(), 3));
        double x = r.left() + 3;
        // Items are placed left to right while x is more than 8 pixels from the right edge. Each
        // is 5-11 wide and 9-18 tall, stands on the board and is followed by a 1-4 pixel gap.
        while (x < r.right() - 8) {
            const double w = rnd.in(5, 11), h = rnd.in(9, 18);
            const QColor c = packs[rnd.in(0, 6)];
            // About 30 % of the items become bottles: darker, rounded and narrower, with a neck.
            if (rnd.unit() < 0.3) { // a bottle
                p.setBrush(c.darker(130));
                p.drawRoundedRect(QRectF(x, base - h, w * 0.8, h), 2, 2);
                p.drawRect(QRectF(x + w * 0.25, base - h - 4, w * 0.3, 4));
            } else {
                p.setBrush(c);
                p.drawRect(QRectF(x, base - h, w, h));
                p.setBrush(c.darker(118));
                p.drawRect(QRectF(x + w - 2, base - h, 2, h));
            }
            x += w + rnd.in(1, 4);
        }
    }
}

// Draws a lit display window: a warm room, the shelves, a counter along the bottom, optionally the
// green-plus emblem, and a faint diagonal reflection. The glazing bars are drawn last, so they lie
// over everything.
void displayWindow(QPainter& p, const QRectF& r, std::uint32_t seed, bool emblem)
{
    p.setPen(Qt::NoPen);
    QLinearGradient room(r.topLeft(), r.bottomLeft());
    room.setColorAt(0, QColor(255, 236, 196));
    room.setColorAt(1, QColor(240, 186, 118));
    p.setBrush(room);
    p.drawRect(r);
    // The shelf area is inset 10 pixels at the sides, 6 at the top and 34 at the bottom, which
    // keeps the 26-pixel counter clear.
    shelves(p, r.adjusted(10, 6, -10, -34), seed);
    // A counter in front, and the pharmacy's own emblem on the glass.
    p.setBrush(QColor(210, 168, 120));
    p.drawRect(QRectF(r.left(), r.bottom() - 26, r.width(), 26));
    p.setBrush(QColor(186, 142, 98));
    p.drawRect(QRectF(r.left(), r.bottom() - 26, r.width(), 3));
    if (emblem) {
        // The emblem sits 27 % across the window and 46 pixels above the bottom, just over the
        // counter.
        const QPointF c(r.left() + r.width() * 0.27, r.bottom() - 46);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(c, 17, 17);
        p.setBrush(QColor(10, 150, 70));
        p.drawRect(QRectF(c.x() - 4, c.y() - 12, 8, 24));
        p.drawRect(QRectF(c.x() - 12, c.y() - 4, 24, 8));
    }
    // Glass: a faint reflection of the street.
    QLinearGradient glass(r.topLeft(), r.bottomRight());
    glass.setColorAt(0.2, QColor(255, 255, 255, 0));
    glass.setColorAt(0.28, QColor(255, 255, 255, 38));
    glass.setColorAt(0.36, QColor(255, 255, 255, 0));
    p.setBrush(glass);
    p.drawRect(r);
    p.setBrush(kShopGreen);
    // A central vertical bar and a transom 20 pixels below the top.
    const double bar = r.center().x() - 2;
    p.drawRect(QRectF(bar, r.top(), 4, r.height()));
    p.drawRect(QRectF(r.left(), r.top() + 20, r.width(), 3));
}

// Draws the shop front within 14 pixels of the building's edges (x 84-626): green woodwork, a
// fascia with a dark top strip and a gold inner line, two display windows, risers, the glazed door
// with its step, and two lamps over the fascia.
void shopFront(QPainter& p)
{
    p.setPen(Qt::NoPen);
    const double left = BuildingLeft + 14, right = BuildingRight - 14;
    // Woodwork, the fascia with its gold line, two display windows and the door between.
    p.setBrush(kShopGreen);
    p.drawRect(QRectF(left, FasciaTop, right - left, ShopBottom - FasciaTop));
    QLinearGradient fascia(0, FasciaTop, 0, FasciaBottom);
    fascia.setColorAt(0, kShopGreenLight);
    fascia.setColorAt(1, kShopGreen);
    p.setBrush(fascia);
    p.drawRect(QRectF(left - 4, FasciaTop, right - left + 8, FasciaBottom - FasciaTop));
    p.setBrush(QColor(12, 40, 30));
    p.drawRect(QRectF(left - 6, FasciaTop - 4, right - left + 12, 4));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 1.4));
    p.drawRect(QRectF(left + 6, FasciaTop + 5, right - left - 12, FasciaBottom - FasciaTop - 10));
    p.setPen(Qt::NoPen);

    // Both windows are 196 x 112 and start at y 332. The left one, with the emblem, spans x 98 to
    // 294 and the right one x 416 to 612. Their different seeds give them different stock.
    displayWindow(p, QRectF(left + 14, FasciaBottom + 10, 196, 112), 21, true);
    displayWindow(p, QRectF(right - 210, FasciaBottom + 10, 196, 112), 42, false);
    // Stall risers under the windows.
    p.setBrush(QColor(14, 50, 36));
    for (const double x : {left + 14, right - 210}) {
        p.drawRect(QRectF(x, FasciaBottom + 126, 196, ShopBottom - FasciaBottom - 132));
        p.setPen(QPen(kShopGreenLight, 1));
        p.drawRect(QRectF(x + 6, FasciaBottom + 130, 184, ShopBottom - FasciaBottom - 140));
        p.setPen(Qt::NoPen);
    }

    // The door: glass in two leaves, the shop's light behind it.
    const QRectF door(318, FasciaBottom + 8, 72, ShopBottom - FasciaBottom - 8);
    // The door spans x 318-390 and y 330-458 and is centred at 354 in the gap between the windows;
    // the pavement's strongest glow uses the same x.
    QLinearGradient inside(door.topLeft(), door.bottomLeft());
    inside.setColorAt(0, QColor(255, 240, 206));
    inside.setColorAt(1, QColor(236, 190, 126));
    p.setBrush(inside);
    p.drawRect(door);
    p.setBrush(QColor(200, 160, 110));
    p.drawRect(QRectF(door.left(), door.bottom() - 30, door.width(), 30));
    p.setBrush(kShopGreen);
    p.drawRect(QRectF(door.center().x() - 2, door.top(), 4, door.height()));
    p.drawRect(QRectF(door.left(), door.bottom() - 14, door.width(), 14));
    p.setPen(QPen(kGold, 2));
    // Gold handles stand 7 pixels either side of the centre stile, 70 to 96 pixels below the top
    // of the door.
    p.drawLine(QPointF(door.center().x() - 7, door.top() + 70),
               QPointF(door.center().x() - 7, door.top() + 96));
    p.drawLine(QPointF(door.center().x() + 7, door.top() + 70),
               QPointF(door.center().x() + 7, door.top() + 96));
    p.setPen(Qt::NoPen);
    // Step.
    p.setBrush(QColor(96, 90, 92));
    p.drawRect(QRectF(door.left() - 8, ShopBottom - 4, door.width() + 16, 6));

    // Two swan-neck lamps light the fascia.
    for (const double x : {left + 90, right - 90}) {
        // The lamps sit at x 174 and 536. Each lights an ellipse 140 x 80 centred 8 pixels below
        // the fascia top and hangs from an iron swan neck that curves out from the wall to a
        // trapezoid shade with a bright strip beneath.
        QRadialGradient light(QPointF(x, FasciaTop + 8), 70);
        light.setColorAt(0, QColor(255, 226, 160, 120));
        light.setColorAt(1, QColor(255, 226, 160, 0));
        p.setBrush(light);
        p.drawEllipse(QPointF(x, FasciaTop + 8), 70, 40);
        p.setPen(QPen(kIron, 2.2));
        p.drawLine(QPointF(x, FasciaTop - 18), QPointF(x, FasciaTop - 12));
        QPainterPath neck;
        neck.moveTo(x, FasciaTop - 18);
        neck.cubicTo(x, FasciaTop - 28, x + 14, FasciaTop - 28, x + 14, FasciaTop - 16);
        p.setBrush(Qt::NoBrush);
        p.drawPath(neck);
        p.setPen(Qt::NoPen);
        p.setBrush(kIron);
        QPolygonF shade;
        shade << QPointF(x + 8, FasciaTop - 16) << QPointF(x + 20, FasciaTop - 16)
              << QPointF(x + 23, FasciaTop - 9) << QPointF(x + 5, FasciaTop - 9);
        p.drawPolygon(shade);
        p.setBrush(QColor(255, 236, 190));
        p.drawRect(QRectF(x + 6, FasciaTop - 9, 16, 1.5));
    }
}

// Paints the pavement gradient from the shop line to the bottom, three warm pools of shop light
// and the joint lines.
void pavement(QPainter& p)
{
    p.setPen(Qt::NoPen);
    QLinearGradient g(0, ShopBottom, 0, Height);
    g.setColorAt(0, QColor(70, 62, 66));
    g.setColorAt(1, QColor(30, 28, 38));
    p.fillRect(QRect(0, ShopBottom, Width, Height - ShopBottom), g);
    // The shop's light on the damp stones, brightest at the door and the windows.
    for (const double x : {188.0, 354.0, 520.0}) {
        QRadialGradient glow(QPointF(x, ShopBottom), 1.0);
        // The door's glow at x 354 is stronger and narrower than the two window glows.
        glow.setColorAt(0, QColor(255, 204, 140, x == 354.0 ? 120 : 95));
        glow.setColorAt(1, QColor(255, 204, 140, 0));
        // Each glow is a unit-radius gradient in a unit circle, which the transform moves to (x,
        // ShopBottom) and stretches to 70 or 120 by 46. That makes an ellipse 140 or 240 wide and
        // 92 tall, and scaling shape and gradient together keeps the fade elliptical.
        QTransform stretch;
        stretch.translate(x, ShopBottom);
        stretch.scale(x == 354.0 ? 70 : 120, 46);
        glow.setCenter(0, 0);
        glow.setFocalPoint(0, 0);
        glow.setRadius(1);
        // save and restore confine the stretch to this glow. Passing true to setTransform combines
        // it with any earlier transform.
        p.save();
        p.setTransform(stretch, true);
        p.setBrush(glow);
        p.drawEllipse(QPointF(0, 0), 1, 1);
        p.restore();
    }
    p.setPen(QPen(QColor(20, 18, 26, 90), 1));
    // Joint lines run every 9 pixels, starting 8 below the shop line.
    for (int y = ShopBottom + 8; y < Height; y += 9)
        p.drawLine(0, y, Width, y);
}

// Draws a lamp post at x 34 in front of the left house. It has a 90-pixel halo round the lantern
// at y 250, a post from 262 to the bottom with a collar at the pavement line, a triangular cap,
// glowing glass and iron bars framing it.
void streetLamp(QPainter& p)
{
    const double x = 34;
    QRadialGradient halo(QPointF(x, 250), 90);
    halo.setColorAt(0, QColor(255, 214, 140, 150));
    halo.setColorAt(0.35, QColor(255, 200, 120, 50));
    halo.setColorAt(1, QColor(255, 200, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(x, 250), 90, 90);
    p.setBrush(kIron);
    p.drawRect(QRectF(x - 3, 262, 6, Height - 262));
    p.drawRect(QRectF(x - 7, ShopBottom - 20, 14, 24));
    QPolygonF cap;
    cap << QPointF(x - 14, 234) << QPointF(x, 224) << QPointF(x + 14, 234);
    p.drawPolygon(cap);
    p.setBrush(QColor(255, 226, 160));
    p.drawRect(QRectF(x - 10, 236, 20, 24));
    p.setPen(QPen(kIron, 2));
    p.drawLine(QPointF(x, 236), QPointF(x, 260));
    p.drawLine(QPointF(x - 11, 235), QPointF(x + 11, 235));
    p.drawLine(QPointF(x - 11, 261), QPointF(x + 11, 261));
}

// The sign: a white light box around the cross's square (the preview's white corner panels
// become part of it), hanging from a wrought-iron bracket on the wall.
void sign(QPainter& p)
{
    const QRectF square(CrossSquare);
    // The box extends 7 pixels beyond CrossSquare on each side.
    const QRectF box = square.adjusted(-7, -7, 7, 7);
    const QPointF centre = square.center();

    // Its light on the wall.
    QRadialGradient glow(centre, 150);
    glow.setColorAt(0, QColor(220, 255, 226, 120));
    glow.setColorAt(0.4, QColor(200, 255, 214, 40));
    glow.setColorAt(1, QColor(200, 255, 214, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 150, 150);

    // Bracket: a plate on the wall, the arm, a scrolled brace and a finial.
    const double armY = 280, wallX = 228;
    // The wall plate spans y 266-310 at x 226. The arm runs 194 pixels from x 234 at y 280, with a
    // lighter top edge, and ends in a knob at x 431.
    p.setBrush(kIron);
    p.drawRect(QRectF(wallX - 2, armY - 14, 8, 44));
    p.setBrush(QColor(90, 90, 100));
    for (const double y : {armY - 9, armY + 24})
        p.drawEllipse(QPointF(wallX + 2, y), 1.6, 1.6);
    p.setBrush(kIron);
    p.drawRect(QRectF(wallX + 6, armY, 194, 5));
    p.setBrush(QColor(86, 86, 98));
    p.drawRect(QRectF(wallX + 6, armY, 194, 1.2));
    p.setBrush(kIron);
    p.drawEllipse(QPointF(wallX + 203, armY + 2.5), 4.5, 4.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kIron, 2.4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath brace;
    brace.moveTo(wallX + 6, armY + 26);
    brace.cubicTo(wallX + 30, armY + 24, wallX + 58, armY + 14, wallX + 74, armY + 5);
    p.drawPath(brace);
    QPainterPath curl;
    const QPointF c(wallX + 34, armY + 12);
    // The curl is a 60-segment spiral over 3.4 pi radians, 1.7 turns, starting to the left of its
    // centre. Its radius shrinks linearly from 8.5 to 8.5 x (1 - 3.4 / 3.8), about 0.9, so it
    // never reaches zero.
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0 * 3.4 * M_PI;
        const double r = 8.5 * (1.0 - t / (3.8 * M_PI));
        const QPointF pt = c + QPointF(r * std::cos(t + M_PI), r * std::sin(t + M_PI));
        if (i == 0)
            curl.moveTo(pt);
        else
            curl.lineTo(pt);
    }
    p.setPen(QPen(kIron, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curl);

    // Two short chains down to the box.
    p.setPen(QPen(QColor(40, 40, 48), 1.3));
    // Chain links run every 4.5 pixels, 12 in from each side of the square, from under the arm at
    // y 285 to just above the box. If the box top lay above that, no links would be drawn.
    for (const double x : {square.left() + 12, square.right() - 12})
        for (double y = armY + 5; y < box.top() - 1; y += 4.5)
            p.drawEllipse(QRectF(x - 1.6, y, 3.2, 4.8));

    // The box's shadow on the wall, its rim, then the white face.
    p.setPen(Qt::NoPen);
    // The shadow is offset 5 right and 6 down, then come a 2-pixel grey rim and the white face on
    // top.
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(box.translated(5, 6), 4, 4);
    p.setBrush(QColor(176, 184, 180));
    p.drawRoundedRect(box.adjusted(-2, -2, 2, 2), 4, 4);
    p.setBrush(Qt::white);
    p.drawRoundedRect(box, 3, 3);
    // The cross itself is the preview's: here only its unlit shape.
    p.setBrush(Qt::black);
    // The arms are one third of the square wide, matching the 24-dot cross whose arms are 8 dots
    // wide.
    const double third = square.width() / 3;
    p.drawRect(QRectF(square.left() + third, square.top(), third, square.height()));
    p.drawRect(QRectF(square.left(), square.top() + third, square.width(), third));
}

} // namespace

// Fills the image black, paints the layers back to front and ends the painter so all drawing is in
// the image. It then converts to RGB888, three bytes a pixel with no alpha.
QImage draw()
{
    QImage img(Width, Height, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p);
    neighbours(p);
    facade(p);
    shopFront(p);
    pavement(p);
    streetLamp(p);
    sign(p);
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

// Creates pictures under root if needed and returns whether the PNG save succeeded.
bool write(const QString& root)
{
    QDir().mkpath(root + QStringLiteral("/pictures"));
    return draw().save(root + QStringLiteral("/pictures/preview_scene.png"));
}

} // namespace PreviewScene
