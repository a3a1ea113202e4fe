// The picture store: every picture of the game is an SVG compiled in as a
// resource and addressed by its exact name.
#pragma once

#include "ui/widget_layer.h"

#include <QRect>
#include <QString>

class QPainter;

namespace ui {

// The resource path of a picture: ":/art/NAME.svg".
QString PicturePath(const QString& name);
bool HasPicture(const QString& name);
// Draws a picture stretched over rect; draws nothing for an unknown name.
// Each picture is rendered once per size on screen and kept.
void PaintPicture(QPainter& painter, const QString& name, const QRectF& rect);
// How many times a picture was rendered from its drawing (tests).
int PictureRenderCount();

}  // namespace ui
