#pragma once

#include <string>
#include <string_view>

// How the window is laid out for a quiz type (the Quiz menu's commands).
enum class NameControls { None, Counterpart, Display };

struct QuizLayout {
    std::string_view title;
    std::string_view question;      // with greek display names
    std::string_view questionRoman; // with roman display names
    std::string_view radio1;        // empty: radio buttons hidden
    std::string_view radio2;
    NameControls names;             // which names the list offers, if shown
    std::string_view choiceWord;    // " Realm " / " Symbol "; empty: check boxes hidden
};

inline constexpr int kQuizTypes = 7;

// The layout of quiz type 1..7.
const QuizLayout& LayoutOf(int quizType);
