#include "state/game_state.h"

#include <cmath>

namespace qm {

namespace {

// Scratch targets for out-of-range indexes: cleared before every hand-out,
// so they always read as empty and nothing written to them is kept.
PartyMember& ScratchMember() {
  static PartyMember scratch;
  scratch = PartyMember{};
  return scratch;
}

const PartyMember& EmptyMember() {
  static const PartyMember empty;
  return empty;
}

double& ScratchNumber() {
  static double scratch;
  scratch = 0;
  return scratch;
}

bool InRange(int k, int count) {
  return k >= 1 && k <= count;
}

// A double index counts only when it is a whole number in range.
int WholeIndex(double k, int count) {
  if (!(k >= 1 && k <= count) || std::floor(k) != k) return 0;
  return static_cast<int>(k);
}

}  // namespace

double& PartyMember::Pack(int j) {
  return InRange(j, kPackSlots) ? Item[j - 1] : ScratchNumber();
}

double PartyMember::Pack(int j) const {
  return InRange(j, kPackSlots) ? Item[j - 1] : 0.0;
}

double& CurrentMemberCopy::CurPack(int j) {
  return InRange(j, kPackSlots) ? CurItem[j - 1] : ScratchNumber();
}

double CurrentMemberCopy::CurPack(int j) const {
  return InRange(j, kPackSlots) ? CurItem[j - 1] : 0.0;
}

PartyMember& GameState::Member(int k) {
  return InRange(k, kPartySlots) ? members_[k - 1] : ScratchMember();
}

const PartyMember& GameState::Member(int k) const {
  return InRange(k, kPartySlots) ? members_[k - 1] : EmptyMember();
}

PartyMember& GameState::Member(double k) {
  return Member(WholeIndex(k, kPartySlots));
}

const PartyMember& GameState::Member(double k) const {
  return Member(WholeIndex(k, kPartySlots));
}

GameState& Game() {
  static GameState state;
  return state;
}

}  // namespace qm
