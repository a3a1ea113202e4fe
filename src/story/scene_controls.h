// The controls of a story scene as rows of a table: kind, name, design
// rectangle in twips, caption (or picture), font size and looks, placed on
// the screen by one builder.
#pragma once

#include <QRect>
#include <cstdint>
#include <span>

#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/screen.h"

namespace qm {

enum class SceneKind { Text, Button, Picture };

// Looks of a row, or-ed together.
inline constexpr unsigned kTransparent = 1;  // a label with no back colour
inline constexpr unsigned kBordered = 2;
inline constexpr unsigned kCentred = 4;
inline constexpr unsigned kNotBold = 8;

inline constexpr std::uint32_t kNoColour = 0xFFFFFFFF;

struct SceneControl {
  SceneKind kind;
  const char* name;
  QRect twips;
  const char* caption;  // the picture's name for a picture
  double points = 8.25;
  unsigned looks = 0;
  std::uint32_t fore = kNoColour;
  std::uint32_t back = kNoColour;
};

inline void PlaceSceneText(ui::Screen* screen, const SceneControl& row) {
  auto* label = new ui::Label(screen, row.name, row.twips, QString::fromLatin1(row.caption));
  label->SetWordWrap(true);
  if (row.fore != kNoColour) label->SetForeColor(row.fore);
  if (row.back != kNoColour) label->SetBackColor(row.back);
  if (row.looks & kTransparent) label->SetTransparent(true);
  if (row.looks & kBordered) label->SetBorder(true);
  if (row.looks & kCentred) label->SetAlignment(ui::Align::Center);
  label->SetFontSize(row.points);
  label->SetFontBold(!(row.looks & kNotBold));
}

inline void PlaceSceneButton(ui::Screen* screen, const SceneControl& row) {
  auto* button =
      new ui::CommandButton(screen, row.name, row.twips, QString::fromLatin1(row.caption));
  if (row.back != kNoColour) button->SetBackColor(row.back);
  button->SetFontSize(row.points);
  button->SetFontBold(!(row.looks & kNotBold));
}

inline void PlaceScenePicture(ui::Screen* screen, const SceneControl& row) {
  auto* image = new ui::Image(screen, row.name, row.twips, QString::fromLatin1(row.caption));
  if (row.looks & kBordered) image->SetBorder(true);
}

inline void PlaceScene(ui::Screen* screen, std::span<const SceneControl> rows) {
  for (const SceneControl& row : rows) {
    switch (row.kind) {
      case SceneKind::Text:
        PlaceSceneText(screen, row);
        break;
      case SceneKind::Button:
        PlaceSceneButton(screen, row);
        break;
      case SceneKind::Picture:
        PlaceScenePicture(screen, row);
        break;
    }
  }
}

}  // namespace qm
