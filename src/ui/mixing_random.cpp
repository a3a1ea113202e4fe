/*
 * Makes pseudo-random numbers from four 64-bit words of state. The constructor fills them from one
 * seed, Next advances them and returns a word, Rnd turns that word into a double, and Randomize
 * mixes a new seed into the running state.
 */
#include "ui/mixing_random.h"

#include <cstring>

namespace ui {

namespace {
// Steps x by a fixed amount and scrambles it, so that one seed yields four differing words.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

MixingRandom::MixingRandom(std::uint64_t initialSeed) {
  std::uint64_t x = initialSeed;
  for (auto& word : s_) word = SplitMix(x);
}

std::uint64_t MixingRandom::Next() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

double MixingRandom::Rnd() {
  // The top 53 bits scaled by 2^-53 give a value in [0, 1).
  return double(Next() >> 11) * 0x1.0p-53;
}

void MixingRandom::Randomize(double seed) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &seed, sizeof bits);
  // The seed's bit pattern is mixed in along with one output, so the same seed after different
  // draws gives different states.
  std::uint64_t x = bits ^ Next();  // the running state goes into the mix
  for (auto& word : s_) word ^= SplitMix(x);
  // An all-zero state would stay zero under Next, so one word is set.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

}  // namespace ui
