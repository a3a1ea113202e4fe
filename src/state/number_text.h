// A number as the screens show it.
#pragma once

#include <QString>

namespace qm {

// Whole numbers without a decimal point, fractions with the digits they need
// (up to 15 significant digits).
inline QString NumberText(double value) {
  return QString::number(value, 'g', 15);
}

}  // namespace qm
