/*
 * Turns the --column option, or the numeric columns when the option is empty, into one column
 * index from 0. An option made only of digits is taken as a number and any other as a heading;
 * without one a lone numeric column wins, else the only one that NamesPower accepts. Success sets
 * column and returns true, while failure goes through Fail, which fills error and leaves column as
 * it was.
 */
#include "profile/dialect/power_column.h"

#include <cstdlib>

#include "profile/cells/heading_words.h"
#include "profile/cells/power_unit.h"
#include "profile/messages.h"

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return "";
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

// The headings may cover fewer columns than the rows have, so a column past them is named by its
// number alone: index 2 gives "3 (P)" or just "3".
std::string Label(const PowerColumnChoice& choice, int column) {
    const std::string number = std::to_string(column + 1);
    if (column >= int(choice.headings.size())) return number;
    return number + " (" + choice.headings[column] + ")";
}

// Returns false whatever the message, so that a caller can report and leave in one return
// statement.
bool Fail(std::string message, std::string& error) {
    error = std::move(message);
    return false;
}

// --column NAME: the heading of that name, else the only one it starts (the header's cells
// looked at one by one, whatever their number).
bool ChooseByName(const PowerColumnChoice& choice, int& column, std::string& error) {
    if (!choice.header) return Fail(NameWithoutHeaderMessage(choice.option), error);
    constexpr std::size_t kNamed = 10;  // of the headings it starts, named in the message
    const std::string wanted = FoldedText(Trimmed(choice.option));
    std::vector<int> same, starting;
    std::vector<std::string> labels;
    CellSplitter cells(choice.headerText.data(), choice.headerText.size(), choice.delimiter);
    Cell cell;
    for (int i = 0; cells.Next(cell); ++i) {
        const std::string heading = choice.headingOf(cell);
        const std::string folded = FoldedText(Trimmed(heading));
        if (folded == wanted) {
            same.push_back(i);
            // A second exact match ends the search, as no later cell could settle it. A single
            // exact match beats headings that merely start with the name: "P" picks "P" even
            // beside "Power".
            if (same.size() == 2) return Fail(NameTwiceMessage(choice.option, same[0], same[1]), error);
        } else if (!wanted.empty() && folded.compare(0, wanted.size(), wanted) == 0) {
            starting.push_back(i);
            // Every match goes into starting, which decides the outcome; only the labels stop at
            // ten.
            if (labels.size() < kNamed) labels.push_back(std::to_string(i + 1) + " (" + heading + ")");
        }
    }
    if (same.size() == 1) {
        column = same[0];
        return true;
    }
    if (starting.size() == 1) {
        column = starting[0];
        return true;
    }
    if (starting.empty()) return Fail(NameNotInHeaderMessage(choice.option), error);
    return Fail(NameStartsSeveralMessage(choice.option, labels), error);
}

bool ChooseByNumber(const PowerColumnChoice& choice, int& column, std::string& error) {
    // Ten digits or more become 0, which the checks below refuse, so atol sees at most 999999999
    // and the later cast to int cannot overflow.
    const long number = choice.option.size() > 9 ? 0 : std::atol(choice.option.c_str());
    if (choice.oneColumn && number != 1) return Fail(OnlyOneColumnMessage(choice.option), error);
    if (number < 1 || std::size_t(number) > choice.columns)
        return Fail(NoSuchColumnMessage(choice.option, choice.columns), error);
    column = int(number - 1);
    return true;
}

std::string At(const std::vector<std::string>& texts, int i) {
    return i < int(texts.size()) ? texts[i] : "";
}

}  // namespace

bool NamesPower(const std::string& headingUtf8, const std::string& unitUtf8) {
    PowerUnit unit;
    if (UnitsOfHeading(headingUtf8, unit) > 0 || UnitsOfHeading(unitUtf8, unit) > 0) return true;
    for (const std::string& word : HeadingWords(headingUtf8)) {
        for (const char* power : {"vykon", "power", "leistung", "wert", "hodnota", "p"})
            if (word == power) return true;
        // Compounds count by their ending: "wirkleistung" has 12 letters, and its last 8 are
        // compared from position 4.
        if (word.size() > 8 && word.compare(word.size() - 8, 8, "leistung") == 0) return true;
    }
    return false;
}

bool ChoosePowerColumn(const PowerColumnChoice& choice, int& column, std::string& error) {
    if (!choice.option.empty())
        return choice.option.find_first_not_of("0123456789") == std::string::npos
                   ? ChooseByNumber(choice, column, error)
                   : ChooseByName(choice, column, error);
    if (choice.numeric.empty()) return Fail(NoNumericColumnMessage(), error);
    if (choice.numeric.size() == 1) {
        column = choice.numeric[0];
        return true;
    }
    std::vector<int> named;
    for (int i : choice.numeric)
        if (NamesPower(At(choice.headings, i), At(choice.units, i))) named.push_back(i);
    if (named.size() == 1) {
        column = named[0];
        return true;
    }
    // Reached with no named column or with several; the message then lists all the numeric
    // columns, not just the named ones.
    std::vector<std::string> labels;
    for (int i : choice.numeric) labels.push_back(Label(choice, i));
    return Fail(SeveralNumericColumnsMessage(labels), error);
}
