// The rules of the town hall: the job board, the offer of each town's job
// and the strength of the beast of Parranal. Plain functions over GameState;
// the screen in town_hall.h shows what they decide.
#pragma once

#include <QString>
#include <functional>

#include "state/game_state.h"

namespace qm {

enum class Job { None, Harp, Grain, Beast, Kidnapping };

// The job labels of the board, one of which at most is shown.
inline constexpr const char* kJobLabels[] = {"NOJOBS", "QuestAText", "Delivery",
                                             "Beast",  "Kidnapping", "NotComplete"};

struct JobBoard {
  QString label;        // the one label shown
  Job job = Job::None;  // the job "Inquire Further" offers; None hides it
};

inline constexpr double kHarpReward = 75;

// Builds the board for the town; in Ironbrier with the harp won it pays the
// reward first ("Well done!").
JobBoard ShowJobBoard(GameState& g);

// What the hall does after the party answered.
enum class JobOutcome {
  Stay,          // the hall stays as it is
  HarpTaken,     // the hall stays; "Inquire Further" is hidden
  HarpDeclined,  // the hall stays; the board reads "No jobs..."
  GrainToMap,    // hall and town closed, the world map at Silvan
  BackToTown,    // hall closed, the town screen shown
  BeastFight,    // hall closed, the Ogre fight starts
};

// Asks the town's question and answers it: messages and flags. hideHall is
// called where the hall goes out of sight between the messages.
JobOutcome OfferJob(GameState& g, Job job, const std::function<void()>& hideHall);

}  // namespace qm
