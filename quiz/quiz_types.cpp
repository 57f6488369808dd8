#include "quiz_types.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

constexpr std::array<QuizLayout, kQuizTypes> kLayouts{{
    {"Gods and goddesses.", "Is this a god or a goddess?", "Is this a god or a goddess?", " God",
     " Goddess", NameControls::None, ""},
    {"Greek and Roman gods.", "What is the Roman name of this god?",
     "What is the Greek name of this god?", "", "", NameControls::Counterpart, ""},
    {"Olympian gods.", "Is this an Olympian god?", "Is this an Olympian god?", " Olympian",
     " Not Olympian", NameControls::None, ""},
    {"Gods and their realms (I).", "Who is the god of these realms?",
     "Who is the god of these realms?", "", "", NameControls::Display, ""},
    {"Gods and their realms (II).", "Which of these realms are associated with this god?",
     "Which of these realms are associated with this god?", "", "", NameControls::None, " Realm "},
    {"Gods and their symbols (I).", "Who is the god associated with these symbols?",
     "Who is the god associated with these symbols?", "", "", NameControls::Display, ""},
    {"Gods and their symbols (II).", "Which of these symbols are associated with this god?",
     "Which of these symbols are associated with this god?", "", "", NameControls::None,
     " Symbol "},
}};

} // namespace

const QuizLayout& LayoutOf(int quizType) {
    if (quizType < 1 || quizType > kQuizTypes)
        throw std::out_of_range("no quiz type " + std::to_string(quizType));
    return kLayouts[static_cast<std::size_t>(quizType - 1)];
}
