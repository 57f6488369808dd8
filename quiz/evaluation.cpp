#include "evaluation.h"

std::string GridNumber(int n, std::string_view suffix) {
    std::string cell = " " + std::to_string(n);
    if (n < 10)
        cell.insert(0, "  ");
    else if (n < 100)
        cell.insert(0, " ");
    if (suffix.empty())
        cell += ' ';
    else
        cell += suffix;
    return cell;
}

int SuccessPercent(int correct, int questions) {
    if (questions == 0)
        return 0;
    // Exact integer rounding: the same result as rounding correct * 100.0 / questions to nearest
    // even, without depending on the floating-point rounding mode or on overflow of int.
    long long numerator = static_cast<long long>(correct) * 100;
    long long denominator = questions;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    long long quotient = numerator / denominator;
    long long remainder = numerator % denominator;
    if (remainder < 0) {
        --quotient;
        remainder += denominator;
    }
    if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0))
        ++quotient;
    return static_cast<int>(quotient);
}
