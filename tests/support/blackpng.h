#pragma once
// A valid PNG of black pixels of any size, made without holding its pixels: the
// deflate stream is written by hand (one zero, then runs of 258 zeros), so a picture
// of 7000 x 7000 pixels is a file of under 1 MB made in a moment.

#include <QByteArray>

// The pixels as the file stores them; a palette holds black alone.
enum class PngPixels { Rgb8, Grey8, Grey16, Palette8, Palette1 };

QByteArray blackpng(int width, int height, PngPixels pixels = PngPixels::Rgb8);
