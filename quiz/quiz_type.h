#pragma once

#include "questions.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ChoiceKind;

// The seven quizzes, numbered as the program has always numbered them.
enum class QuizType { Sex = 1, Counterpart, Olympian, Realms1, Realms2, Symbols1, Symbols2 };

inline constexpr int kQuizTypes = 7;

// How the player answers.
enum class AnswerControl { Radios, Name, Boxes };
// Which names the names list offers: the counterpart names (the Greek name is shown and the
// Roman one asked for, or the reverse) or the names shown.
enum class NameControls { None, Counterpart, Display };
// Which gods a quiz asks about: the gods in use ("Main gods only" decides), the whole catalogue,
// or the main gods whatever the option says.
enum class PoolRule { GodsInUse, WholeCatalogue, MainGods };

// Everything that differs from one quiz type to another. A new quiz is a new row and its question
// function.
struct QuizTypeRow {
    QuizType type;
    std::string_view menuItem; // the object name of its command in the Quiz menu
    std::string_view title;
    std::string_view question;      // before the first question, with Greek display names
    std::string_view questionRoman; // the same with Roman display names
    AnswerControl answer;
    std::array<std::string_view, 2> radioCaptions; // Radios: the two buttons' captions
    std::array<std::string_view, 2> radioAnswers;  // Radios: the answer each button gives
    NameControls names;
    std::string_view choiceWord;       // Boxes: " Realm " / " Symbol ", before the box's number
    const ChoiceKind& (*choiceKind)(); // Boxes: what the boxes offer; null for the other types
    PoolRule pool;
    Question (*ask)(const QuestionContext&);
};

std::span<const QuizTypeRow> QuizTypes();
const QuizTypeRow& RowOf(QuizType type);

int Number(QuizType type);
// The type with this number, if there is one.
std::optional<QuizType> QuizTypeNumbered(int number);

// The names the names list offers for a quiz of this row under the display-names option godNames
// with godsMax gods in use: sorted by their bytes, so that the list always holds the expected
// answer; empty for a row that asks for no name.
std::vector<std::string> OfferedNames(const QuizTypeRow& row, const TGods& gods,
                                      std::string_view godNames, int godsMax);

// The size of a quiz's question pool: never more than the catalogue holds.
int PoolSize(QuizType type, int godsMax, int catalogueSize);

// The question about gods[god] under the display-names option godNames, in a quiz whose pool is
// the first poolSize gods, of a catalogue with these shared truths.
Question AskQuestion(QuizType type, const TGods& gods, int god, std::string_view godNames,
                     int poolSize, RandomSource& random,
                     const SharedTruths& truths = SharedTruths::None());

// The texts a quiz of this type over the first poolSize gods can show, each once: the question
// about each god of the pool, and for the multiple-choice quizzes every caption a box can hold
// (" " + a text of a god of the pool, worded for each sex the pool's gods have, and " --none--");
// of each kind the `most` longest in bytes (a few hundred at most: keeping them costs `most`
// comparisons a text). The window makes room for the widest of them once,
// when the quiz starts, so that nothing moves from one question to the next.
struct PoolTexts {
    std::vector<std::string> questions;
    std::vector<std::string> captions;
};
PoolTexts TextsOfPool(QuizType type, const TGods& gods, std::string_view godNames, int poolSize,
                      std::size_t most);

// What the player should have answered, as a sentence to show after a wrong answer: "The answer
// was Poseidon.", "The answer was: Goddess.", "The answer was: god of the sea, god of horses."
// (the right boxes' captions), "The answer was: none of these.".
std::string AnswerSentence(const QuizTypeRow& row, const Question& question);

// The player's answer as the window read it from its controls: the bytes compared with the
// expected answer (a radio button's answer, a name, a pattern of six check states), whether they
// may match at all (false for a typed text the catalogue's encoding cannot hold, whose bytes then
// carry a '?' for each such character), and whether a name was typed rather than picked.
struct GivenAnswer {
    std::string bytes;
    bool matchable = true;
    bool typed = false;
};

// What the player answered, in the words of the answer controls: "You answered God.", "You typed
// Neptun.", "You picked Zeus.", "You ticked: god of the sea, none of these.", and for an answer
// left empty (no button, no name, no box) "You gave no answer.".
std::string GivenSentence(const QuizTypeRow& row, const Question& question,
                          const GivenAnswer& given);

// One wrong answer of a quiz: the god asked, the question as it was shown, what the player
// answered and what was right, each as a sentence.
struct Mistake {
    int god = 0;
    std::string question;
    std::string given;
    std::string right;

    bool operator==(const Mistake&) const = default;
};

// The mistake as one line of the box that ends a quiz: "Is Hestia a god or a goddess? You
// answered God. The answer was: Goddess."
std::string MistakeLine(const Mistake& mistake);

// That box's line in place of the mistakes when there were none.
inline constexpr std::string_view kAllRightLine = "You answered every question right.";
