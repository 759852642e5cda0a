#pragma once
// The shipped animations, each a function of time over the dots of the cross: how bright
// every dot is at every moment of the clip's loop.
#include <functional>
#include <vector>

// A dot of the 24 x 24 grid of the cross.
struct Dot
{
    int x, y;      // column and row from the top left
    double dx, dy; // from the centre of the cross in dots, right and down positive
    double r;      // distance from the centre
    double a;      // direction from the centre in turns: 0 right, 0.25 up, 0.5 left
};

// Frame f of a loop of n frames; t = f / n runs over [0, 1), so a shading that is periodic in
// t flows from the last frame into the first.
struct Moment
{
    int f, n;
    double t;
};

// The player runs clips at 70 % to 305 % of their pace: at 305 % a 5 cs frame still lasts
// 16 ms, a screen refresh, and at 70 % a loop of 1 s takes 1.4 s.
constexpr int kMinTickCs = 5;

struct ClipSpec
{
    int number;        // the animation number: names the clip files
    const char* title; // for the contact sheet
    int frames;
    // Each frame's delay, at least kMinTickCs; equal neighbouring frames merge into one.
    int tickCs;
    bool miniCross; // the top and bottom arms show the mini cross, the band the animation
    // Brightness of a dot at a moment, 0 dark to 1 the full colour.
    std::function<double(const Dot&, const Moment&)> shade;
};

// The mini cross's own pattern: whether it lights dot (c, r) of its 8 x 8 block.
using MiniCrossPattern = std::function<bool(int c, int r)>;

std::vector<ClipSpec> crossClips(const MiniCrossPattern& miniCross);
