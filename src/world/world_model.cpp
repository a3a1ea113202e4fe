/*
 * Turns TownNumber values, which are held as doubles, into entries of kPlaces, accepting only
 * finite whole numbers in range, and builds the place name that is shown, with the castle's name
 * chosen by the harp job state.
 */
#include "world/world_model.h"

#include <cmath>

namespace qm {

namespace {
// The whole number first..last that value holds, or none.
std::optional<int> WholeIn(double value, int first, int last) {
  // NaN, infinities and fractions such as 2.5 give no number.
  if (!std::isfinite(value) || value != std::floor(value)) return std::nullopt;
  if (value < first || value > last) return std::nullopt;
  return static_cast<int>(value);
}
}  // namespace

const Place* FindPlace(double townNumber) {
  std::optional<int> n = WholeIn(townNumber, 1, kPlaceCount);
  return n ? &kPlaces[*n - 1] : nullptr;
}

const TownData* FindTownData(double townNumber) {
  // The upper bound kPlaceCount - 1 leaves out the castle, place 16, whose race is 0.
  std::optional<int> n = WholeIn(townNumber, 1, kPlaceCount - 1);
  return n ? &kPlaces[*n - 1].town : nullptr;
}

QString CastleName(double harpQuest) {
  const bool known = harpQuest == 1 || harpQuest == 2 || harpQuest == 3;
  return known ? QStringLiteral("Golconda's Keep") : QStringLiteral("Castle");
}

QString PlaceName(double townNumber, double harpQuest) {
  const Place* place = FindPlace(townNumber);
  if (!place) return QString();
  if (place->number == kCastle) return CastleName(harpQuest);
  return QString::fromUtf8(place->name);
}

}  // namespace qm
