// The drawing resources: BackBuffer, window surface, clips, font, glyphs and background image.
#pragma once

#include <string>
#include <vector>

#include "render/BitmapFont.h"
#include "render/Canvas.h"
#include "render/Glyphs.h"
#include "render/Image.h"

constexpr int BackBufferWidth = 634;
constexpr int BackBufferHeight = 436;

// Rectangles hold columns left..right-1 and rows top..bottom-1.
constexpr Rect DrawingArea{27, 10, 627, 410};
constexpr Rect DrawingAreaClip{28, 11, 627, 410};   // the DrawingArea less its left column and top row
constexpr Rect WholeBufferClip{0, 0, BackBufferWidth, BackBufferHeight};

constexpr Pixel LightGreyPixel = MakePixel(192, 192, 192);   // minor grid lines, fade screen
constexpr Pixel MidGreyPixel = MakePixel(128, 128, 128);     // major grid lines
constexpr Pixel RulerPixel = MakePixel(255, 255, 204);       // ruler strips and their labels

// What live results put on every drawing of the structure while they are on: each member's
// fill and the read-out line at the top of the DrawingArea.
struct LiveView {
    int16_t shown = 0;
    std::vector<Pixel> memberFills;   // by member number; empty when the analysis stopped
    std::string readout;
    Pixel readoutColour = BlackPixel;
};

struct Drawing {
    Image BackBuffer{BackBufferWidth, BackBufferHeight, WhitePixel};   // the picture of record
    Image WindowSurface{BackBufferWidth, BackBufferHeight, WhitePixel}; // what the window shows
    Rect BackBufferClip = DrawingAreaClip;                              // the standing clip
    BitmapFont DrawingFont = LoadDrawingFont();
    GlyphImageSet GlyphImages = LoadGlyphImages();
    Image BackgroundBitmap;   // 600 x 400 while a background image is loaded; empty otherwise
    LiveView Live;
};

// The BackBuffer under its standing clip, under the whole-buffer clip, and the window surface.
inline Canvas BackBufferCanvas(Drawing &drawing) { return Canvas(drawing.BackBuffer, drawing.BackBufferClip); }
inline Canvas WholeBufferCanvas(Drawing &drawing) { return Canvas(drawing.BackBuffer, WholeBufferClip); }
inline Canvas WindowCanvas(Drawing &drawing) { return Canvas(drawing.WindowSurface); }
