// The mouse pointer: one global setting, hourglass or arrow.
#pragma once

#include "ui/widget_layer.h"

namespace ui {

enum class Pointer { Arrow, Hourglass };

// Sets the pointer; setting it twice is the same as setting it once.
void SetPointer(Pointer pointer);
Pointer CurrentPointer();

}  // namespace ui
