// The game's random generator, on no more than the C++ library, so the rules
// and the tools that run them without a window use the same one.
#pragma once

#include <array>
#include <cstdint>

#include "ui/services.h"

namespace ui {

// xoshiro256** with a reseed that mixes the seed into the running state.
class MixingRandom : public Random {
 public:
  explicit MixingRandom(std::uint64_t initialSeed = 0x5eed1234abcdULL);
  double Rnd() override;
  void Randomize(double seed) override;

 private:
  std::uint64_t Next();
  std::array<std::uint64_t, 4> s_{};
};

}  // namespace ui
