#pragma once

#include "god.h"
#include "read_gods.h"
#include "shared_truths.h"

#include <vector>

// How many texts a multiple-choice question offers besides " --none--".
inline constexpr int kChoiceCount = 5;
// The longest symbols text of a main god, in bytes. The text has no limit of its own, but the
// window lays its captions out at every question, and a text of megabytes (a file that lost its
// line ends) takes Qt seconds to lay out; no real list of symbols comes near this.
inline constexpr int kMaxSymbolsText = 1000;

// Every problem of a catalogue that would make a quiz impossible or unsound for some option
// setting: a god marked other than m/f in column 31 or O/- in column 93, a god with no realm or
// more than five, a main god with no symbol, more than five or a symbols text longer than
// kMaxSymbolsText, and an asked god for whom the other gods of the question pool offer fewer
// than five different texts that may be shown as wrong answers (truths, the catalogue's shared
// truths, keeping theirs away as the choice sets do).
// Each problem names the line of its god. Of a god whose line the reader told as out of its
// columns only a mark that still stands in place is checked, and the wrong answers are counted
// only on a catalogue of at least 14 gods whose lines all stand in their columns. An empty result
// means the catalogue is sound.
std::vector<CatalogueProblem> CheckLimits(const GodsRead& catalogue,
                                          const SharedTruths& truths = SharedTruths::None());
// The same for gods that come without their lines: a problem names its god's entry, from 1.
std::vector<CatalogueProblem> CheckLimits(const TGods& gods,
                                          const SharedTruths& truths = SharedTruths::None());
