// The picture store: every picture of the game is an SVG compiled in as a
// resource and addressed by its exact name.
#pragma once

#include "ui/widget_layer.h"

#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace ui {

// The resource path of a picture: ":/art/NAME.svg".
QString PicturePath(const QString& name);
bool HasPicture(const QString& name);
// Draws a picture stretched over rect; draws nothing for an unknown name.
// Each picture is rendered once per size on screen and kept.
void PaintPicture(QPainter& painter, const QString& name, const QRectF& rect);
// Starts rendering a picture on a worker thread at the size (and pixel
// ratio) it will be drawn at, so the frame that first shows it need not draw
// it all: the first PaintPicture of that size takes the result (waiting for
// it if need be) and counts as its one rendering.
void PreparePicture(const QString& name, const QSize& pixels, double ratio);
// Waits for every picture still being prepared and drops those never drawn;
// before the application object goes.
void FinishPreparedPictures();
// How many prepared pictures wait to be drawn (tests).
int PicturesBeingPrepared();
// How many times a picture was rendered from its drawing (tests).
int PictureRenderCount();

}  // namespace ui
