#pragma once
// A picture drawn apart from a window, to be copied onto it, must be drawn as the window would draw:
// its pixel ratio and resolution set the size in pixels of every font and line.
#include <QImage>
#include <QSize>

// An image of SIZE (in the window's pixels) of FORMAT that a painter draws on as on a window of
// pixel ratio RATIO and resolution DPIX by DPIY.
QImage WindowCanvas(QSize size, QImage::Format format, qreal ratio, int dpiX, int dpiY);
