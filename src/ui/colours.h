// The standard colours the screens use, as blue-green-red values.
#pragma once

#include <cstdint>

namespace ui {

inline constexpr std::uint32_t kBlack = 0x00000000;
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kRed = 0x000000FF;
inline constexpr std::uint32_t kBlue = 0x00FF0000;
inline constexpr std::uint32_t kGrey = 0x00C0C0C0;  // the window and button face
inline constexpr std::uint32_t kDarkGrey = 0x00808080;

}  // namespace ui
