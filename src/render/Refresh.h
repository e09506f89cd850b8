// The refresh operations: compose the picture in the BackBuffer and copy it to the window.
#pragma once

#include "model/Model.h"
#include "platform/Platform.h"
#include "render/Drawing.h"

// Every layer of the whole BackBuffer, then WindowCopy.
void FullRedraw(Drawing &drawing, const Model &model, Platform &platform);
// The DrawingArea only (no rulers, margins untouched), then AreaCopy.
void AreaRedraw(Drawing &drawing, const Model &model, Platform &platform);
// The whole BackBuffer to the window surface, which the platform then shows.
void WindowCopy(Drawing &drawing, Platform &platform);
// The DrawingArea (600 x 400 at (27, 10)) of the BackBuffer to the window surface.
void AreaCopy(Drawing &drawing, Platform &platform);
