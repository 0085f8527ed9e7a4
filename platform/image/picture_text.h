#pragma once

// Internal to the platform layer: the toolkit's text renderer, as a picture writes texts.

#include "platform/raster/canvas_text_cache.h"

#include <string_view>

// The text in the program's font, without subpixel colours. Needs the toolkit's application
// object to exist.
TextCoverage RenderPictureText(std::string_view text);
