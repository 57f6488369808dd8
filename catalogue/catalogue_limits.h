#pragma once

#include "god.h"
#include "read_gods.h"

#include <vector>

// How many texts a multiple-choice question offers besides " --none--".
inline constexpr int kChoiceCount = 5;

// Every problem of a catalogue that would make the realms or symbols multiple-choice quizzes
// impossible or unsound for some option setting: a god with no realm or more than five, a main
// god with no symbol or more than five, and an asked god for whom the other gods of the
// question pool offer fewer than five different texts that may be shown as wrong answers.
// lineNumbers (as ReadGodsFromBytes gives them) locate each god; without them, entries are
// counted from 1. An empty result means the catalogue is sound.
std::vector<CatalogueProblem> CheckLimits(const TGods& gods,
                                          const std::vector<int>& lineNumbers = {});
