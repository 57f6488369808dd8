#pragma once

#include <string>
#include <string_view>

// One value cell of the evaluation grid: five characters wide for 0 to 999, right-aligned,
// ending in suffix or a blank.
std::string GridNumber(int n, std::string_view suffix);

// correct * 100 / questions rounded to the nearest integer, a tie going to the even one.
int SuccessPercent(int correct, int questions);
