# The keys scripts/screen-reader-check.sh plays and what Orca must say after them (sourced by it).
#   listen WHAT             wait, then note what Orca said
#   press WHAT KEY...       press keys (xdotool names), then note what Orca said
#   type_text WHAT TEXT     type into the focused control
#   hears REGEX             Orca said something matching REGEX in this step and did not cut it off
#   heard REGEX             the same as a condition, not a check
#   heard_now               what Orca said in this step and did not cut off, a line each
#   tab_to REGEX            press Tab until Orca says something matching REGEX
#   expect WHAT COMMAND...  check that the command succeeds (a count, a set of lines heard)
# The gods are drawn at random, so what must be heard holds for any god.

verdict='^This is (correct|false)!$'

# The verdict, and after a wrong answer the right one.
hears_verdict() {
    hears "$verdict"
    if heard_now | grep -Eq '^This is false!$'; then
        hears '^The answer was'
    fi
}
a_name='^[[:upper:]][[:alpha:]]+\.?$'

# Some answers are looked up in the catalogue the program plays, so that a verdict can be
# expected, not only heard: a right answer given must be called correct, and a wrong one must
# be followed by the right one. The Options menu stays at Greek names throughout.
catalogue=$root/data/gods.txt

# catalogue_field GREEK_NAME FROM [LENGTH]: bytes of that god's line, blanks at the end cut.
# The columns of data/gods.txt: 31 sex, 93 Olympian mark, 95 on symbols.
catalogue_field() {
    LC_ALL=C awk -v name="$1" -v from="$2" -v length_="${3:-1000}" '
        { greek = substr($0, 16, 15); sub(/ +$/, "", greek) }
        greek == name { field = substr($0, from, length_); sub(/ +$/, "", field); print field; exit }
    ' "$catalogue"
}

# heard_part REGEX: the first group of REGEX (which holds no #) in the last thing said in this
# step that matches it.
heard_part() {
    heard_now | sed -nE "s#$1#\\1#p" | tail -n 1
}

# literal TEXT: TEXT as an extended regular expression that matches only itself.
literal() {
    printf '%s' "$1" | sed -e 's/[][\.*^$(){}?+|/]/\\&/g'
}

# Alt, then the arrow keys and Return, through the Quiz menu to its item number n (from 1).
choose_quiz() {
    local item=$1 i
    press "Alt: the menu bar" alt
    hears '^Quiz'
    press "Return: the Quiz menu" Return
    hears '^Gods and goddesses'
    for ((i = 1; i < item; i++)); do
        press "Down" Down
    done
}

# Alt, then through the Options menu into its Name input submenu, at its first item.
name_input_menu() {
    press "Alt: the menu bar" alt
    press "Right: Options" Right
    hears '^Options'
    press "Return: the Options menu" Return
    press "Down: Name input" Down
    hears '^Name input'
    press "Right: its menu" Right
}

cancel_quiz() {
    tab_to '^Cancel push button'
    press "Return: Cancel" Return
    hears '^alert Gods quiz'
    hears '^The quiz has been terminated by the user\.'
    press "Return: OK" Return
}

# The captions of the focused and of the checked radio button ("" for none), the left one of
# the pair in radio_left: the arrow keys check the button they reach only when they leave a
# checked one.
radio_focus=""
radio_checked=""

# choose_radio CAPTION: checks that radio button from the focused one.
choose_radio() {
    [ -n "$1" ] && [ "$1" != "$radio_checked" ] || return 0
    if [ "$1" != "$radio_focus" ]; then
        if [ "$1" = "$radio_left" ]; then
            press "Left: $1" Left
        else
            press "Right: $1" Right
        fi
        hears "^$1\\.?\$"
        if [ -n "$radio_checked" ]; then
            hears '^selected radio button'
            radio_focus=$1
            radio_checked=$1
            return 0
        fi
        hears '^not selected radio button'
    fi
    press "Space: $1" space
    hears '^selected$'
    radio_focus=$1
    radio_checked=$1
}

listen "the window opens"
hears '^Greek and Roman gods frame'
hears '^Gods and goddesses\.$'
hears '^Is this a god or a goddess\?$'

# --- Type 1: a whole quiz with mistakes, the end box that lists them, and the mistakes again ---
# The answers are looked up in the catalogue, and three are wrong on purpose, so that the end box
# has a known list; the quiz Repeat mistakes makes of it is then answered right throughout.
sex_question='^Is ([[:upper:]][[:alpha:]]+) a god or a goddess\?$'
mistake_line='^Is [[:upper:]][[:alpha:]]+ a god or a goddess\? You answered (God|Goddess)\. The answer was: (God|Goddess)\.$'
all_right_line='^You answered every question right\.$'
radio_left=God
a_radio='^(God|Goddess)\.?$'
wrong_on=" 3 4 8 "

# The question after Start or Next; sets god and right (the caption of the right answer).
hears_sex_question() {
    hears "$sex_question"
    god=$(heard_part "$sex_question")
    case $(catalogue_field "$god" 31 1) in
    m) right=God ;;
    f) right=Goddess ;;
    *) right="(a god not in the catalogue)" ;;
    esac
    log "     the catalogue: $god, right answer: $right"
}

# The first question after Start, where no radio button is checked yet: which one has the focus.
# Orca names it when the focus moved there; when the focus was on it already, it says nothing:
# then it is the one last focused, or the first when the window has just opened.
hears_first_radio() {
    radio_checked=""
    if heard "$a_radio"; then
        hears '^not selected radio button'
        radio_focus=$(heard_part "$a_radio")
    else
        radio_focus=${radio_focus:-$radio_left}
        log "     no radio button named: the focus stayed on $radio_focus"
    fi
}

# hears_sex_verdict GIVEN: the verdict on GIVEN, and after a wrong one the right answer.
hears_sex_verdict() {
    if [ "$1" = "$right" ]; then
        hears '^This is correct!$'
    else
        hears '^This is false!$'
        # Answered on the button, the caption it gets follows in the same breath.
        hears "^The answer was: $right\.( Next push button\.)?$"
    fi
}

# Practise, read with its count of due cards: usable whenever a card is due or new, which some
# always are in these runs.
practise_item='^Practise \([0-9]+ due\)\.?$'

# The menu passes over a disabled item, so from the last quiz type Down reaches Practise (the
# record is open by then) and Up comes back, and Orca never names Repeat mistakes.
hears_repeat_skipped() {
    press "Down: Practise, Repeat mistakes passed over" Down
    hears "$practise_item"
    expect "Repeat mistakes is not named" test "$(heard_now | grep -c 'Repeat mistakes')" -eq 0
    press "Up: back over Repeat mistakes" Up
    hears '^Gods and their symbols \(II\)'
    expect "Repeat mistakes is not named" test "$(heard_now | grep -c 'Repeat mistakes')" -eq 0
}

# box_lines: what Orca said in this step with each line of the end box's list on a line of its
# own, whether Orca read the list as one utterance or a line at a time.
box_lines() {
    heard_now | sed -E -e 's/([.?!]) (Is [[:upper:]][[:alpha:]]+ a god or a goddess\?)/\1\n\2/g' \
        -e 's/([.?!]) (You answered every question right\.)/\1\n\2/g'
}

# A whole quiz, answered with Space and the arrow keys, one answer given on the action button
# itself; the answer stays checked from one question to the next, so an answer that is the same
# as the last needs no key.
mistakes=()
wrong_heard=0
question=1
while ((question <= 10)); do
    # The fifth question was asked by Next pressed on the button.
    if ((question != 5)); then
        press "Return: Start or Next" Return
        hears_sex_question
        ((question != 1)) || hears_first_radio
    fi
    answer=$right
    if [[ $wrong_on == *" $question "* ]]; then
        [ "$right" = God ] && answer=Goddess || answer=God
        mistakes+=("Is $god a god or a goddess? You answered $answer. The answer was: $right.")
    fi
    choose_radio "$answer"
    if ((question == 4)); then
        tab_to '^Answer push button'
        press "Return: Answer, on the button" Return
        hears_sex_verdict "$answer"
        ! heard '^This is false!$' || wrong_heard=$((wrong_heard + 1))
        # Said after the verdict (and the right answer), in the same breath.
        hears 'Next push button'
        press "Return: Next, on the button" Return
        hears_sex_question
        # The focus goes back to the radio buttons.
        hears 'radio button'
        ! heard "$a_radio" || radio_focus=$(heard_part "$a_radio")
        question=5
        continue
    fi
    press "Return: Answer" Return
    hears_sex_verdict "$answer"
    ! heard '^This is false!$' || wrong_heard=$((wrong_heard + 1))
    question=$((question + 1))
done
hears '^alert Gods quiz'
hears '^This quiz is over\.'
# The list of mistakes, a line each in the order asked, and no other line like them.
hears "(^|[.?!] )$(literal "${mistakes[0]}")( |\$)"
for line in "${mistakes[@]}"; do
    expect "the end box lists: $line" grep -qxF -- "$line" < <(box_lines)
done
expect "the end box lists $wrong_heard mistakes, as many as the answers heard to be false" \
    test "$(box_lines | grep -cE "$mistake_line")" -eq "$wrong_heard"
expect "the end box does not say every answer was right" \
    test "$(box_lines | grep -cE "$all_right_line")" -eq 0
press "Return: OK" Return
hears '^Greek and Roman gods frame'

# Repeat mistakes, the item after the quiz types (the separator is not an item), is available.
choose_quiz 8
hears '^Repeat mistakes'
expect "Repeat mistakes is not said to be unavailable" \
    test "$(heard_now | grep -ciE 'grayed|unavailable|dimmed')" -eq 0
press "Return: choose it" Return
hears '^Gods and goddesses\.$'
hears '^Is this a god or a goddess\?$'
# The layout left both radio buttons unchecked, which Orca says of the focused one.
radio_checked=""
! heard "$a_radio" || radio_focus=$(heard_part "$a_radio")
# Exactly the gods answered wrong, each once, answered right this time.
asked=()
press "Return: Start" Return
while heard "$sex_question" && ((${#asked[@]} < 10)); do
    hears_sex_question
    ((${#asked[@]} > 0)) || hears_first_radio
    asked+=("$god")
    choose_radio "$right"
    press "Return: Answer" Return
    hears_sex_verdict "$right"
    heard '^alert Gods quiz' && break
    press "Return: Next" Return
done
expected_gods=$(printf '%s\n' "${mistakes[@]}" | sed -E 's/^Is ([[:alpha:]]+) .*/\1/' | sort)
expect "the repeat quiz asked ${#asked[@]} questions, as many as the mistakes (${#mistakes[@]})" \
    test "${#asked[@]}" -eq "${#mistakes[@]}"
expect "the repeat quiz asked exactly the gods answered wrong: $(echo $expected_gods)" \
    test "$(printf '%s\n' "${asked[@]}" | sort)" = "$expected_gods"
hears '^alert Gods quiz'
hears '^This quiz is over\.'
hears '(^|[.?!] )You answered every question right\.$'
expect "the repeat quiz's end box lists no mistake" \
    test "$(box_lines | grep -cE "$mistake_line")" -eq 0
press "Return: OK" Return
hears '^Greek and Roman gods frame'

# With no mistake left, Repeat mistakes is unavailable.
choose_quiz 7
hears_repeat_skipped
press "Escape: close the Quiz menu" Escape
press "Escape: leave the menu bar" Escape

# Type 2, names chosen from the list.
choose_quiz 2
hears '^Greek and Roman gods'
press "Return: choose it" Return
hears '^Greek and Roman gods\.$'
hears '^What is the Roman name of this god\?$'
press "Return: Start" Return
hears '^What is the Roman name of .+\?$'
hears '^Names list combo box'
press "Down: the next name" Down
hears "$a_name"
press "Up: the name before" Up
hears "$a_name"
press "Alt+Down: open the list" alt+Down
hears '^List with [0-9]+ items'
press "Down" Down
hears "$a_name"
press "Return: take it" Return
hears '^Names list combo box'
press "Return: Answer" Return
hears_verdict
press "Return: Next" Return
hears '^What is the Roman name of .+\?$'
cancel_quiz

# Type 2, names typed (Options, Name input, Manual input).
name_input_menu
hears '^List selection'
press "Down: Manual input" Down
hears '^Manual input'
press "Return: choose it" Return
choose_quiz 2
press "Return: choose it" Return
hears '^What is the Roman name of this god\?$'
press "Return: Start" Return
hears '^What is the Roman name of .+\?$'
hears "^God's name"
type_text "a Roman name" "Jupiter"
press "Return: Answer" Return
hears_verdict
press "Return: Next" Return
hears '^What is the Roman name of .+\?$'
press "Ctrl+A: select the name typed" ctrl+a
type_text "another" "Venus"
press "Return: Answer" Return
hears_verdict
cancel_quiz

# Type 5: check boxes whose captions change with each question.
choose_quiz 5
hears '^Gods and their realms \(II\)'
press "Return: choose it" Return
hears '^Gods and their realms \(II\)\.$'
hears '^Which of these realms are associated with this god\?$'
press "Return: Start" Return
hears '^Which of these realms are associated with .+\?$'
hears 'check box not checked'
# The caption as a regular expression: realms may hold brackets and dots.
first_caption=$(heard_now | sed -n 's/ *check box not checked\.*$//p' | tail -n 1 |
    sed -e 's/^ *//' -e 's/[][\.*^$(){}?+|/]/\\&/g')
press "Space: check the first box" space
hears '^checked$'
press "Return: Answer" Return
hears_verdict
press "Return: Next" Return
hears '^Which of these realms are associated with .+\?$'
# The focused first box has a new caption, said with the question (in the same breath, so it
# has been said by now if at all); a caption that happens to be the same again is rightly not
# said, which going away and back shows.
if heard_now | grep -q 'check box'; then
    hears 'check box not checked'
else
    press "Tab" Tab
    press "Shift+Tab: back to the first box" shift+Tab
    hears "^ *${first_caption} check box"
fi
tab_to 'check box not checked'
press "Space: check it" space
hears '^checked$'
press "Return: Answer" Return
hears_verdict
cancel_quiz

# --- Type 3: Olympian or not, on radio buttons ---------------------------------------------------
# The first answer is the right one and the second the wrong one, both from the catalogue.
olympian_question='^Is ([[:upper:]][[:alpha:]]+) an Olympian (god|goddess)\?$'
a_radio='^(Olympian|Not Olympian)\.?$'
radio_left=Olympian
radio_checked=""

# The question after Start or Next, which says "goddess" for a goddess; sets god and right (the
# caption of the right answer).
hears_olympian_question() {
    local word
    hears "$olympian_question"
    god=$(heard_part "$olympian_question")
    case $(catalogue_field "$god" 31 1) in
    m) word=god ;;
    f) word=goddess ;;
    *) word="(a god not in the catalogue)" ;;
    esac
    hears "^Is $god an Olympian $(literal "$word")\?$"
    case $(catalogue_field "$god" 93 1) in
    O) right=Olympian ;;
    -) right="Not Olympian" ;;
    *) right="" ;;
    esac
    log "     the catalogue: $god, right answer: ${right:-none}"
}

choose_quiz 3
hears '^Olympian gods'
press "Return: choose it" Return
hears '^Olympian gods\.$'
hears '^Is this an Olympian god\?$'
press "Return: Start" Return
hears_olympian_question
# The focus is on a radio button, the one last focused: the quiz-type command left both
# unchecked.
hears "$a_radio"
hears '^not selected radio button'
radio_focus=$(heard_part "$a_radio")
choose_radio "$right"
press "Return: Answer" Return
hears '^This is correct!$'
press "Return: Next" Return
hears_olympian_question
if [ "$right" = Olympian ]; then
    choose_radio "Not Olympian"
else
    choose_radio Olympian
fi
press "Return: Answer" Return
hears '^This is false!$'
hears "^The answer was: $right\.$"
cancel_quiz

# --- Type 6: the god of these symbols, name typed ------------------------------------------------
# Manual input is still chosen from type 2, so the name box shows. The first answer is the god
# the catalogue gives these symbols, the second another of the main gods.
symbols_question='^Who is the god associated with: ([^?]+)\?$'

# god_of_symbols TEXT: the main god (the first 14 lines) whose symbols are TEXT.
god_of_symbols() {
    LC_ALL=C awk -v text="$1" '
        NR <= 14 {
            greek = substr($0, 16, 15); sub(/ +$/, "", greek)
            symbols = substr($0, 95); sub(/ +$/, "", symbols)
            if (symbols == text) { print greek; exit }
        }
    ' "$catalogue"
}

# hears_name_verdict GIVEN RIGHT: the verdict on the name GIVEN when RIGHT is the answer.
hears_name_verdict() {
    local right=${2:-"(a god not in the catalogue)"}
    if [ "$1" = "$right" ]; then
        hears '^This is correct!$'
    else
        hears '^This is false!$'
        hears "^The answer was $(literal "$right")\.$"
    fi
}

choose_quiz 6
hears '^Gods and their symbols \(I\)'
press "Return: choose it" Return
hears '^Gods and their symbols \(I\)\.$'
hears '^Who is the god associated with these symbols\?$'
press "Return: Start" Return
hears "$symbols_question"
hears "^God's name"
god=$(god_of_symbols "$(heard_part "$symbols_question")")
log "     the catalogue: ${god:-no main god has these symbols}"
type_text "the god of these symbols" "$god"
press "Return: Answer" Return
hears_name_verdict "$god" "$god"
press "Return: Next" Return
hears "$symbols_question"
god=$(god_of_symbols "$(heard_part "$symbols_question")")
other=Zeus
[ "$god" != Zeus ] || other=Hera
log "     the catalogue: ${god:-no main god has these symbols}"
press "Ctrl+A: select the name typed" ctrl+a
type_text "another main god" "$other"
press "Return: Answer" Return
hears_name_verdict "$other" "$god"
cancel_quiz

# --- Back to names chosen from the list (Options, Name input, List selection) --------------------
name_input_menu
# Said without "checked": Manual input is.
hears '^List selection\.?$'
press "Return: choose it" Return

# --- Type 4: the god of these realms, name from the list -----------------------------------------
# The first answer is the right name, found by going through the list with the arrow keys as a
# player would; the second the name next to it. The name taken is the one Orca says.
realms_question='^Who is the ([^:?]+)\?$'
name_heard='^([[:upper:]][[:alpha:]]+)\.?$'

# god_of_realms TEXT: the god whose realms the question words as TEXT, where a realms text
# asks for a "god", not a "goddess", except Hera's.
god_of_realms() {
    LC_ALL=C awk -v text="$1" '
        {
            greek = substr($0, 16, 15); sub(/ +$/, "", greek)
            realms = substr($0, 33, 60); sub(/ +$/, "", realms)
            if (greek != "Hera") sub(/goddess/, "god", realms)
            if (realms == text) { print greek; exit }
        }
    ' "$catalogue"
}

# list_to NAME: Down through the closed names list until Orca says NAME, and at its end (where
# Down says nothing) Up to its start. Sets given to the last name heard.
list_to() {
    local key i
    given=""
    for key in Down Up; do
        for ((i = 0; i < 50; i++)); do
            press "$key: looking for $1" "$key"
            heard "$name_heard" || break
            given=$(heard_part "$name_heard")
            [ "$given" != "$1" ] || return 0
        done
    done
    hears "^$(literal "$1")\.?$"
}

choose_quiz 4
hears '^Gods and their realms \(I\)'
press "Return: choose it" Return
hears '^Gods and their realms \(I\)\.$'
hears '^Who is the god of these realms\?$'
press "Return: Start" Return
hears "$realms_question"
hears '^Names list combo box'
god=$(god_of_realms "$(heard_part "$realms_question")")
log "     the catalogue: ${god:-no god has these realms}"
list_to "$god"
press "Return: Answer" Return
hears_name_verdict "$given" "$god"
press "Return: Next" Return
hears "$realms_question"
god=$(god_of_realms "$(heard_part "$realms_question")")
log "     the catalogue: ${god:-no god has these realms}"
press "Down: the next name" Down
# The last name has none after it.
heard "$name_heard" || press "Up: the name before" Up
hears "$a_name"
given=$(heard_part "$name_heard")
press "Return: Answer" Return
hears_name_verdict "$given" "$god"
cancel_quiz

# --- Type 7: which of these symbols, on check boxes ----------------------------------------------
# The captions are read with Tab. The first answer checks the god's own symbols, or --none--
# when none is shown, and must be correct; the second checks nothing, which is never right, and
# must be followed by the god's symbols among the captions.
boxes_question='^Which of these symbols are associated with ([[:upper:]][[:alpha:]]+)\?$'

# read_boxes [check]: from the focused first box, reads the five captions (Tab to each next);
# with "check", checks the god's symbols among them, or --none--. Sets right to the right
# answer as the verdict box words it.
read_boxes() {
    local box caption symbols
    symbols=$(catalogue_field "$god" 95 | sed 's/, /\n/g')
    right=""
    for ((box = 1; box <= 5; box++)); do
        if ((box > 1)); then
            press "Tab: box $box" Tab
            hears 'check box not checked'
        fi
        caption=$(heard_part '^ *(.+) check box not checked\.?$')
        if [ -n "$caption" ] && grep -qxF -- "$caption" <<<"$symbols"; then
            right+=${right:+, }$caption
            if [ "${1:-}" = check ]; then
                press "Space: a symbol of $god" space
                hears '^checked$'
            fi
        fi
    done
    if [ -z "$right" ]; then
        right="none of these"
        if [ "${1:-}" = check ]; then
            press "Tab: box 6" Tab
            hears '^--none-- check box not checked'
            press "Space: none of these" space
            hears '^checked$'
        fi
    fi
    log "     the catalogue: $god has ${symbols//$'\n'/, }; right: $right"
}

choose_quiz 7
hears '^Gods and their symbols \(II\)'
press "Return: choose it" Return
hears '^Gods and their symbols \(II\)\.$'
hears '^Which of these symbols are associated with this god\?$'
press "Return: Start" Return
hears "$boxes_question"
hears 'check box not checked'
god=$(heard_part "$boxes_question")
read_boxes check
press "Return: Answer" Return
hears '^This is correct!$'
press "Return: Next" Return
hears "$boxes_question"
# The focus goes back to the first box, which Orca reads with its new caption.
hears 'check box not checked'
god=$(heard_part "$boxes_question")
read_boxes
press "Return: Answer, nothing checked" Return
hears '^This is false!$'
hears "^The answer was: $(literal "$right")\.$"
cancel_quiz

# --- Gods at a glance: the catalogue as a table, between quizzes --------------------------------
# Opened by its shortcut and filtered to one god, whose row is then read a cell at a time: Orca
# names a cell's column header when the column changes (Left, Right), and reads the whole row,
# cells only, when the row changes (Down). A filter that leaves no god says so. Esc closes it.
glance_god=Hermes
glance_filter=$(printf '%s' "$glance_god" | tr '[:upper:]' '[:lower:]')
glance_line=$(LC_ALL=C awk -v name="$glance_god" '
    { greek = substr($0, 16, 15); sub(/ +$/, "", greek) }
    greek == name { print NR; exit }
' "$catalogue")
case $(catalogue_field "$glance_god" 31 1) in
m) glance_sex=God ;;
*) glance_sex=Goddess ;;
esac
case $(catalogue_field "$glance_god" 93 1) in
O) glance_olympian=Yes ;;
*) glance_olympian=No ;;
esac
((glance_line <= 14)) && glance_main=Yes || glance_main=No
# greek_name N: the Greek name of the Nth god of the catalogue.
greek_name() {
    LC_ALL=C awk -v n="$1" '
        length($0) > 0 && ++line == n { greek = substr($0, 16, 15); sub(/ +$/, "", greek); print greek; exit }
    ' "$catalogue"
}
gods_count=$(awk 'length($0) > 0' "$catalogue" | wc -l)

press "Ctrl+G: Gods at a glance" ctrl+g
hears '^Gods at a glance'
hears '^Filter: text'
type_text "a god's name, in small letters" "$glance_filter"
press "Down: into the table" Down
hears '^Gods\.?$'
hears '^table with 1 row 7 columns'
hears "^$(literal "$glance_god")\.?\$"
press "Right: the Roman name" Right
hears "^Roman name column header $(literal "$(catalogue_field "$glance_god" 1 15)")\.?\$"
press "Right" Right
hears "^God or goddess column header $glance_sex\.?\$"
press "Right" Right
hears "^Olympian column header $glance_olympian\.?\$"
press "Right" Right
hears "^Main god column header $glance_main\.?\$"
press "Right" Right
hears '^Realms column header [[:alpha:]].+'
press "Right" Right
hears "^Symbols column header $(literal "$(catalogue_field "$glance_god" 95)")\.?\$"
press "Left" Left
hears '^Realms column header'
press "Home: the row's first cell" Home
hears "^Greek name column header $(literal "$glance_god")\.?\$"
press "Up: back to the filter" Up
hears '^Filter: text'
type_text "a letter more" "x"
hears "^No god matches \"$(literal "${glance_filter}x")\"\.\$"
press "BackSpace: the letter again" BackSpace
hears "^1 god matches \"$(literal "$glance_filter")\"\.\$"
press "Ctrl+A, BackSpace: no filter" ctrl+a BackSpace
press "Down: every god" Down
hears "^table with $gods_count rows 7 columns"
hears "^$(literal "$(greek_name 1)")\.?\$"
press "Down: the second god" Down
hears "^$(literal "$(greek_name 2)")\.?\$"
press "Escape: close it" Escape
hears '^Greek and Roman gods frame'

# --- Your progress: what the quizzes above left in the record ---------------------------------
# The item after Practise; Repeat mistakes, unavailable now, is passed over.
choose_quiz 7
press "Down: Practise" Down
hears "$practise_item"
press "Down: Your progress" Down
hears '^Your progress\.?$'
press "Return: open it" Return
# A dialog: Orca reads its title and then its texts: the totals, the sentence of what is known
# and due, each quiz type's figures, and the chart's sentence.
hears '^Your progress dialog'
hears 'Quizzes played: [0-9]+\. Answers: [0-9]+\. Right: [0-9]+ %\.'
a_count='([0-9]+|one|none)'
hears "You know $a_count of [0-9]+ facts; (none is due today|one is due today, in .+|[0-9]+ are due today, (most|all) in .+)\\. "
for caption in "Gods and goddesses" "Greek and Roman gods" "Olympian gods" \
    "Gods and their realms (I)" "Gods and their realms (II)" "Gods and their symbols (I)" \
    "Gods and their symbols (II)"; do
    expect "the figures of $caption are read" \
        grep -qE "$(literal "$caption"): [0-9]+ known, [0-9]+ due, [0-9]+ new" < <(heard_now)
done
summary='Over the last 8 weeks you answered [0-9]+ % right in Gods and goddesses, (on one day|rising from [0-9]+ % to [0-9]+ %|falling from [0-9]+ % to [0-9]+ %|steady at [0-9]+ %); .*\.$'
hears "$summary"
for caption in "Greek and Roman gods" "Olympian gods" "Gods and their realms (I)" \
    "Gods and their realms (II)" "Gods and their symbols (I)" "Gods and their symbols (II)"; do
    expect "the chart's sentence tells of $caption" \
        grep -qE "; [0-9]+ % right in $(literal "$caption"), " < <(heard_now)
done
# Then the table, which has the focus.
hears '^Gods, weakest first\.?$'
hears '^table with [0-9]+ rows [0-9]+ columns'
# A row: Orca reads the god and each of the row's cells on show (the table is wider than the
# window: nine columns).
a_god_cell='^[[:upper:]][[:alpha:]]+ \([[:upper:]][[:alpha:]]+\)\.?$'
a_due='(due now|due later today|due tomorrow|due in [0-9]+ days|[0-9]+ due now)'
a_card_cell="([0-9]+ % recall, $a_due|new, never asked|not in this quiz today)"
press "Down: the second god, weakest but one" Down
hears "$a_god_cell"
hears "^$a_card_cell\\.?\$"
expect "the row is read cell by cell: the god, then all quizzes and the quiz types on show" \
    test "$(heard_now | grep -cE "^(weakest )?$a_card_cell\\.?\$")" -ge 3
# Along the row, each cell comes with its column's header.
press "Right: all quizzes" Right
hears "^All quizzes column header weakest [0-9]+ % recall, $a_due\\.?\$"
press "Right: the first quiz type" Right
hears "^Gods and goddesses column header $a_card_cell\\.?\$"
press "Right: the second quiz type" Right
hears "^Greek and Roman gods column header $a_card_cell\\.?\$"
# Tab leaves the table for the buttons.
press "Tab: Forget my progress" Tab
hears '^Forget my progress push button'
press "Escape: close it" Escape
hears '^Greek and Roman gods frame'
