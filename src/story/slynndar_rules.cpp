/*
 * Holds the logic behind the Raise, Kintukki and Slynn screens: the frame step and picture names
 * for the rising castle, the boxes said between screens, and two renderings of Kintukki's words.
 * The words carry {buck} marks. The plain version writes the word in at each mark. The rich
 * version splits on the marks, escapes each piece as HTML and joins the pieces with a styled span.
 */
#include "story/slynndar_rules.h"

#include "combat/battle_rules.h"
#include "state/story_codes.h"
#include "story/story_texts.h"
#include "ui/services.h"

namespace qm {

namespace {

const QString kBuckMark = QStringLiteral("{buck}");
const QString kBuck = QStringLiteral("buck");
// Yellow on the label's navy, bold and italic.
const QString kBuckHtml = QStringLiteral(
    "<span style=\"color:#ffff00; font-weight:bold; font-style:italic;\">buck</span>");

}  // namespace

// Example: frame 10 gives {11, false}, frame 11 gives {11, true}, and any frame past 11 also ends
// the rising.
RaiseTick NextRaiseTick(int frame) {
  if (frame >= kCastleFrames - 1) return {frame, true};
  return {frame + 1, false};
}

// Frame 3 gives "Raise_Castle3"; n is not checked against kCastleFrames.
QString CastleFrame(int n) {
  return QStringLiteral("Raise_Castle%1").arg(n);
}

void TellTheDilemma(const GameState& g) {
  ui::Say(
      "     Now that Slynndar's castle has appeared from the depths of the lake, the only "
      "problem you have is getting to it.  There are no boats in the area, and the lake is "
      "much too cold to swim in.  If only you could fly there.",
      QStringLiteral("The Dilemma"));
  // Only member 1's name is used here. kZalborsVoice opens with a blank, so the name and the text
  // join cleanly.
  ui::Say("     Suddenly, " + g.Member(1).Name + story_text::kZalborsVoice, ui::kEmptyTitle);
}

QString KintukkiPlainText() {
  return QString(story_text::kKintukkiWords).replace(kBuckMark, kBuck);
}

QString KintukkiRichText() {
  // Seven marks split the words into eight pieces. Only the pieces are escaped, so the span markup
  // that joins them survives.
  const QStringList pieces = QString(story_text::kKintukkiWords).split(kBuckMark);
  QStringList escaped;
  for (const QString& piece : pieces) escaped << piece.toHtmlEscaped();
  // pre-wrap keeps the runs of blanks in the words, and a zero margin drops the paragraph's own
  // spacing inside the label.
  return "<p style=\"white-space:pre-wrap; margin:0;\">" + escaped.join(kBuckHtml) + "</p>";
}

void TellAttack(const GameState& g) {
  ui::Say(
      "     \"How dare you insult the elderly, and our leader!\" screams " + g.Member(1).Name + ".",
      ui::kEmptyTitle);
  ui::Say("     You rush the disgusting Slynndar.", ui::kEmptyTitle);
}

void TellSmash(const GameState& g) {
  const QString name = g.Member(1).Name;
  ui::Say("     \"I'll handle this, \" says " + name + ".  With that, " + name +
              " smashes the stone with such brute force you swear you could feel the ground "
              "shake.",
          ui::kEmptyTitle);
  ui::Say(
      "     Slynndar screams with unearthly anguish, \"You fools!  I shall obliverate your "
      "souls for that!\"  He attacks.",
      QStringLiteral("I think he's mad"));
}

void TellBegging() {
  ui::Say(
      "     You get on your knees and beg for Slynndar's forgiveness.  You pledge your loyalty "
      "to Slynndar's evil cause.  He decides to allow you to join his vile hordes.",
      ui::kEmptyTitle);
}

}  // namespace qm
