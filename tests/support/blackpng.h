#pragma once
// A valid PNG of black RGB pixels of any size, made without holding its pixels: the
// deflate stream is written by hand (one zero, then runs of 258 zeros), so a picture
// of 7000 x 7000 pixels is a file of under 1 MB made in a moment.

#include <QByteArray>

QByteArray blackpng(int width, int height);
