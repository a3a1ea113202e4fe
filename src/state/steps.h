// Steps the screen side hands to a rule, for what hiding, showing or closing
// means for its screens; a step may be left empty.
#pragma once

#include <functional>

namespace qm {

// Runs a step handed in by the screen side; an empty one does nothing.
inline void RunStep(const std::function<void()>& step) {
  if (step) step();
}

}  // namespace qm
