// The places of the world by number: the values TownNumber holds.
#pragma once

namespace qm {

inline constexpr int kTownWenbury = 1;
inline constexpr int kTownCarrowsville = 2;
inline constexpr int kTownMedian = 3;
inline constexpr int kTownPintaria = 4;
inline constexpr int kTownSilvan = 5;
inline constexpr int kTownSaletes = 6;
inline constexpr int kTownAnvilton = 7;
inline constexpr int kTownIronbrier = 8;
inline constexpr int kTownYersnip = 9;
inline constexpr int kTownParranal = 10;
inline constexpr int kTownWallydoodle = 11;
inline constexpr int kTownGuggldyzow = 12;
inline constexpr int kTownBulton = 13;
inline constexpr int kTownMerse = 14;
inline constexpr int kTownSslandsCrag = 15;
// The castle, which has no town: Golconda's Keep, reached from Wenbury.
inline constexpr int kCastle = 16;

// The towns are 1 to 15; the castle comes after them.
inline constexpr int kLastTown = kTownSslandsCrag;

}  // namespace qm
