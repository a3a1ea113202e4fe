// Whether a label's text, wrapped at word boundaries in the label's own font,
// fits inside the label: the check every screen of long texts runs at scale
// 1 and 2.
#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QRectF>
#include <QString>
#include <vector>

namespace ui {
class Control;
class Label;
}  // namespace ui

namespace qmtest {

// Succeeds when the label's text, word-wrapped as the label draws it, needs
// no more width and height than the label offers; the failure names both.
::testing::AssertionResult TextFitsLabel(const ui::Label& label);

// Succeeds when the control's caption fits it as the control draws it: a
// label's text in its room (word-wrapped when the label wraps, else line by
// line), a button's caption inside its frame (wrapped when the button
// wraps), an option's caption beside its round mark. Other controls, and a
// caption of blanks, have nothing to fit and always succeed.
::testing::AssertionResult CaptionFits(const ui::Control& control);

// The rectangles, in the label's own pixels, that the given word occupies
// in the label's word-wrapped layout, in order (occurrence 1 is the first).
// Empty when the word is not in the text. Lines are laid out as the label
// lays them: its width, its font, wrapping at word boundaries, top-aligned.
std::vector<QRect> WordRects(const ui::Label& label, const QString& word);

// The rectangle of each character of the label's text (its text() as
// shown) in that layout, in the label's own pixels; empty for a line break.
std::vector<QRectF> CharRects(const ui::Label& label);

// The lines of the label's word-wrapped layout, as text.
QStringList WrappedLines(const ui::Label& label);

}  // namespace qmtest
