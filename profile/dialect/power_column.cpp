/*
 * Picks the power column or fails with a message for the user. An explicit option goes first:
 * digits alone are a column number, other text is a heading. Without one, numeric columns that
 * state a quantity that is never power are dropped, and the rest are narrowed by what their
 * headings name. Failures go through Fail, which fills the error and returns false; the column may
 * already have been changed by then, so callers must not use it after a failure.
 */
#include "profile/dialect/power_column.h"

#include <cstdlib>

#include "profile/cells/heading_words.h"
#include "profile/messages.h"

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return "";
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

std::string Label(const PowerColumnChoice& choice, int column) {
    const std::string number = std::to_string(column + 1);
    if (column >= int(choice.headings.size())) return number;
    return number + " (" + choice.headings[column] + ")";
}

bool Fail(std::string message, std::string& error) {
    error = std::move(message);
    return false;
}

// --column NAME: the heading of that name, else the only one it starts (the header's cells
// looked at one by one, whatever their number).
bool ChooseByName(const PowerColumnChoice& choice, int& column, std::string& error) {
    if (!choice.header) return Fail(NameWithoutHeaderMessage(choice.option), error);
    constexpr std::size_t kNamed = 10;  // of the headings it starts, named in the message
    // If nothing is left after trimming and folding, only an equally empty heading can match; the
    // check for an empty text below keeps it from counting as the start of every heading.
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
            // A second exact match settles the failure at once, but a single one does not end the
            // search, since its twin may stand further along the header.
            if (same.size() == 2) return Fail(NameTwiceMessage(choice.option, same[0], same[1]), error);
        } else if (!wanted.empty() && folded.compare(0, wanted.size(), wanted) == 0) {
            starting.push_back(i);
            // The list for the message is capped, while `starting` keeps counting, so the test for
            // a single match stays right.
            if (labels.size() < kNamed) labels.push_back(std::to_string(i + 1) + " (" + heading + ")");
        }
    }
    // An exact match beats longer headings that begin the same: for "vykon" with the headings
    // "vykon" and "vykon max", the first is taken without a tie.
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
    // Nine digits at most fit a long and an int, so atol cannot overflow; longer options become 0,
    // which the checks below refuse.
    const long number = choice.option.size() > 9 ? 0 : std::atol(choice.option.c_str());
    if (choice.oneColumn && number != 1) return Fail(OnlyOneColumnMessage(choice.option), error);
    if (number < 1 || std::size_t(number) > choice.columns)
        return Fail(NoSuchColumnMessage(choice.option, choice.columns), error);
    column = int(number - 1);
    return true;
}

ColumnSays SaysOf(const PowerColumnChoice& choice, int i) {
    return choice.saysOf ? choice.saysOf(i) : ColumnSays{};
}

// The column says it holds what is never the power: refused, saying what it holds.
std::string NotPowerText(const PowerColumnChoice& choice, int column) {
    const ColumnSays says = SaysOf(choice, column);
    std::string label = Label(choice, column);
    // A line above 0 means the quantity came from the preamble, not the heading, so the message
    // points there.
    if (says.preambleLine > 0) label += " podle radku " + std::to_string(says.preambleLine);
    return says.quantity == Quantity::kPercent ? PercentOfRatedPowerMessage(label)
                                               : NotPowerMessage(label, QuantityName(says.quantity));
}

// The only one of the candidates whose heading names what `names` accepts, or -1.
template <typename Names>
int OnlyNaming(const PowerColumnChoice& choice, const std::vector<int>& candidates, Names names,
               std::vector<int>& naming) {
    // The caller reads `naming` after a -1 to tell no match from several.
    naming.clear();
    for (int i : candidates)
        if (names(SaysOf(choice, i).quantity)) naming.push_back(i);
    return naming.size() == 1 ? naming[0] : -1;
}

}  // namespace

bool ChoosePowerColumn(const PowerColumnChoice& choice, int& column, std::string& error) {
    if (!choice.option.empty()) {
        const bool chosen = choice.option.find_first_not_of("0123456789") == std::string::npos
                                ? ChooseByNumber(choice, column, error)
                                : ChooseByName(choice, column, error);
        if (!chosen) return false;
        // A column asked for by the user is still refused when it says it is never power, unless a
        // unit was given as well.
        if (!choice.unitGiven && IsNeverPower(SaysOf(choice, column).quantity))
            return Fail(NotPowerText(choice, column), error);
        return true;
    }
    if (choice.numeric.empty()) return Fail(NoNumericColumnMessage(), error);
    std::vector<int> candidates, never;
    for (int i : choice.numeric)
        (IsNeverPower(SaysOf(choice, i).quantity) ? never : candidates).push_back(i);
    if (candidates.empty()) {
        if (never.size() == 1) return Fail(NotPowerText(choice, never[0]), error);
        std::vector<std::string> labels;
        for (int i : never)
            labels.push_back(Label(choice, i) + " " + QuantityName(SaysOf(choice, i).quantity));
        return Fail(NoActivePowerColumnMessage(labels), error);
    }
    // A sole candidate is taken whatever its heading says.
    if (candidates.size() == 1) {
        column = candidates[0];
        return true;
    }
    const auto power = [](Quantity q) { return q == Quantity::kPower || q == Quantity::kEnergy; };
    const auto value = [](Quantity q) { return q == Quantity::kValue || q == Quantity::kDelivery; };
    std::vector<int> naming;
    column = OnlyNaming(choice, candidates, power, naming);
    // Values are tried only when no heading names power. With two power columns and one value
    // column, `naming` holds two, this pass is skipped and the message lists just those two.
    if (column < 0 && naming.empty()) column = OnlyNaming(choice, candidates, value, naming);
    if (column >= 0) return true;
    std::vector<std::string> labels;
    for (int i : naming.empty() ? candidates : naming) labels.push_back(Label(choice, i));
    return Fail(SeveralNumericColumnsMessage(labels), error);
}
