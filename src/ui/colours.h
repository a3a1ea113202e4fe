// The palette the screens use, named once, as blue-green-red values
// (0x00BBGGRR). The layer converts them when it draws.
#pragma once

#include <cstdint>

namespace ui {

// The sixteen standard colours.
inline constexpr std::uint32_t kBlack = 0x00000000;
inline constexpr std::uint32_t kNavy = 0x00800000;  // dark blue
inline constexpr std::uint32_t kDarkGreen = 0x00008000;
inline constexpr std::uint32_t kTeal = 0x00808000;  // dark cyan
inline constexpr std::uint32_t kDarkRed = 0x00000080;
inline constexpr std::uint32_t kPurple = 0x00800080;  // dark magenta
inline constexpr std::uint32_t kOlive = 0x00008080;   // dark yellow
inline constexpr std::uint32_t kGrey = 0x00C0C0C0;    // the window and button face
inline constexpr std::uint32_t kDarkGrey = 0x00808080;
inline constexpr std::uint32_t kBlue = 0x00FF0000;
inline constexpr std::uint32_t kGreen = 0x0000FF00;
inline constexpr std::uint32_t kCyan = 0x00FFFF00;
inline constexpr std::uint32_t kRed = 0x000000FF;
inline constexpr std::uint32_t kMagenta = 0x00FF00FF;
inline constexpr std::uint32_t kYellow = 0x0000FFFF;
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;

// The lighter and in-between shades of the design palette.
inline constexpr std::uint32_t kPaleGreen = 0x00C0FFC0;
inline constexpr std::uint32_t kLightGreen = 0x0080FF80;
inline constexpr std::uint32_t kLightCyan = 0x00FFFF80;
inline constexpr std::uint32_t kPaleCyan = 0x00FFFFC0;
inline constexpr std::uint32_t kLightYellow = 0x0080FFFF;
inline constexpr std::uint32_t kLavender = 0x00FFC0C0;
inline constexpr std::uint32_t kBrown = 0x00004080;
inline constexpr std::uint32_t kCharcoal = 0x00404040;
inline constexpr std::uint32_t kMaroon = 0x00000040;  // a deep red
inline constexpr std::uint32_t kOrange = 0x000080FF;
inline constexpr std::uint32_t kLightRed = 0x008080FF;
inline constexpr std::uint32_t kLightBlue = 0x00FF8080;
inline constexpr std::uint32_t kLightMagenta = 0x00FF80FF;
inline constexpr std::uint32_t kMidnightBlue = 0x00400000;  // a deep blue
inline constexpr std::uint32_t kRoyalBlue = 0x00C00000;     // between navy and blue

}  // namespace ui
