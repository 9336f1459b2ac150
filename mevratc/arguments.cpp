#include "mevratc/arguments.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <set>

#include "field/field_text.h"
#include "mevratc/messages.h"
#include "profile/cells/power_unit.h"

namespace {

// The longest interval a row may stand for: a day.
constexpr float kMaxIntervalMinutes = 1440;

// The command line as read, before its usage is decided.
struct Said {
    bool csv = false, table = false, help = false, version = false;
    std::vector<int> operands;      // positions in argv of what is not an option
    std::set<std::string> options;  // each given once
};

bool Refuse(const std::string& text, std::string& error) {
    error = text;
    return false;
}

// --interval: a positive number of minutes (the field rules, as a float) up to a day.
bool ReadInterval(const std::string& text, Arguments& arguments, std::string& error) {
    float value = 0;
    if (!ReadFieldFloat(text.c_str(), text.size(), value).accepted || !(value > 0) ||
        !std::isfinite(value))
        return Refuse(message::MinutesNotPositive(text), error);
    if (value > kMaxIntervalMinutes)
        return Refuse(message::MinutesAboveADay(text, FieldTextOf(kMaxIntervalMinutes)), error);
    arguments.intervalMinutes = double(value);
    return true;
}

// --unit: one of the units a power column may have (any case).
bool ReadUnit(const std::string& text, Arguments& arguments, std::string& error) {
    PowerUnit unit;
    if (!UnitOfWord(text, unit)) return Refuse(message::UnknownUnit(text), error);
    arguments.unit = UnitName(unit);
    return true;
}

enum class Takes { kNothing, kValue };

struct OptionRule {
    const char* name;
    Takes takes;
    bool Said::*flag;         // kNothing: set when given
    std::string Arguments::*text;  // kValue: where the argument after it goes, or else
    bool (*read)(const std::string& value, Arguments& arguments, std::string& error);  // what reads it
    const char* missing;      // kValue: what the message says is missing without it
};

// The long names in the order a misspelt option is compared with them.
const OptionRule kOptions[] = {
    {"--csv", Takes::kNothing, &Said::csv, nullptr, nullptr, nullptr},
    {"--table", Takes::kNothing, &Said::table, nullptr, nullptr, nullptr},
    {"--plot", Takes::kValue, nullptr, &Arguments::plotFile, nullptr, message::kFileNameValue},
    {"--help", Takes::kNothing, &Said::help, nullptr, nullptr, nullptr},
    {"--version", Takes::kNothing, &Said::version, nullptr, nullptr, nullptr},
    {"--column", Takes::kValue, nullptr, &Arguments::column, nullptr, message::kColumnValue},
    {"--interval", Takes::kValue, nullptr, nullptr, ReadInterval, message::kMinutesValue},
    {"--report", Takes::kValue, nullptr, &Arguments::reportFile, nullptr, message::kFileNameValue},
    {"--unit", Takes::kValue, nullptr, nullptr, ReadUnit, message::kUnitValue},
    {"--vymenik", Takes::kValue, nullptr, &Arguments::exchangerFile, nullptr, message::kFileNameValue},
    {"--teplo", Takes::kValue, nullptr, &Arguments::heatColumn, nullptr, message::kColumnValue},
    {"-h", Takes::kNothing, &Said::help, nullptr, nullptr, nullptr},
    {"-d", Takes::kValue, nullptr, &Arguments::dataFile, nullptr, message::kFileNameValue},
};

// The profile's name that means standard input, as for most commands.
constexpr char kStandardInputName[] = "-";

// A power may start with a minus sign; an option is a dash and a letter.
bool LooksLikeOption(const char* argument) {
    return argument[0] == '-' && ((argument[1] >= 'a' && argument[1] <= 'z') ||
                                  (argument[1] >= 'A' && argument[1] <= 'Z') ||
                                  (argument[1] == '-' && argument[2] != '\0'));
}

// How other programs ask for help; none of them can be a power.
bool IsForeignHelp(const std::string& argument) {
    return argument == "-?" || argument == "/?" || argument == "/h" || argument == "/H" ||
           argument == "/help";
}

const OptionRule* RuleOf(const std::string& option) {
    for (const OptionRule& rule : kOptions)
        if (option == rule.name) return &rule;
    return nullptr;
}

// Edits (insert, delete, replace, swap two neighbours) from one text to the other.
std::size_t Distance(const std::string& a, const std::string& b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// The name without its leading dashes and slashes, in lower case; empty when nothing else.
std::string BareName(const std::string& option) {
    const std::size_t start = option.find_first_not_of("-/");
    std::string name = start == std::string::npos ? "" : option.substr(start);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
    return name;
}

// The option a misspelt one most likely meant: the same name with other dashes or case, or
// a name an edit or two away (one for short names); empty when none is that close.
std::string MeantOption(const std::string& option) {
    if (option.size() > 40) return "";
    const std::string name = BareName(option);
    for (const OptionRule& rule : kOptions) {
        if (std::strncmp(rule.name, "--", 2) != 0) continue;
        const std::string known = rule.name + 2;
        const std::size_t allowed = known.size() <= 4 ? 1 : 2;
        if (Distance(name, known) <= allowed) return rule.name;
    }
    return "";
}

bool RefuseUnknown(const std::string& option, Arguments& arguments, std::string& error) {
    const std::string meant = IsForeignHelp(option) ? "--help" : MeantOption(option);
    arguments.typo = !meant.empty();
    error = meant.empty() ? message::UnknownOption(option) : message::UnknownOptionMeant(option, meant);
    return false;
}

// Help asked for twice is still help; any other option is given once.
bool GivenAgain(const OptionRule& rule, const std::string& option, Said& said) {
    return rule.flag != &Said::help && !said.options.insert(option).second;
}

// The option at argv[i] and, for one that takes a value, the value after it (i moves on).
bool ReadOption(int argc, const char* const* argv, int& i, Said& said, Arguments& arguments,
                std::string& error) {
    const std::string option = argv[i];
    const OptionRule* rule = RuleOf(option);
    if (!rule) return RefuseUnknown(option, arguments, error);
    if (GivenAgain(*rule, option, said)) return Refuse(message::GivenTwice(option), error);
    if (rule->takes == Takes::kNothing) {
        said.*rule->flag = true;
        return true;
    }
    if (i + 1 == argc || argv[i + 1][0] == '\0')
        return Refuse(message::MissingValue(option, rule->missing), error);
    const std::string value = argv[++i];
    if (rule->text) arguments.*rule->text = value;
    return !rule->read || rule->read(value, arguments, error);
}

// Every argument: an option, its value, or an operand (a power, the profile's name); after
// "--" only operands.
bool ReadCommandLine(int argc, const char* const* argv, Said& said, Arguments& arguments,
                     std::string& error) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (!optionsEnded && std::strcmp(argument, "--") == 0)
            optionsEnded = true;
        else if (!optionsEnded && IsForeignHelp(argument))
            return RefuseUnknown(argument, arguments, error);
        else if (optionsEnded || !LooksLikeOption(argument))
            said.operands.push_back(i);
        else if (!ReadOption(argc, argv, i, said, arguments, error))
            return false;
    }
    return true;
}

// --column, --interval and --unit belong to the profile mode.
bool CheckProfileOptions(const Said& said, std::string& error) {
    const bool given = said.options.count("--column") || said.options.count("--interval") ||
                       said.options.count("--unit");
    if (given && !said.csv && !said.help && !said.version)
        return Refuse(message::kCsvOptionsWithoutCsv, error);
    return true;
}

// --teplo names a column of a profile: --csv, or a profile named alone.
bool CheckHeatColumn(const Said& said, const Arguments& arguments, std::string& error) {
    if (said.options.count("--teplo") && arguments.mode != Mode::kCsv &&
        arguments.mode != Mode::kBeside && arguments.mode != Mode::kHelp &&
        arguments.mode != Mode::kVersion)
        return Refuse(message::kHeatColumnWithoutProfile, error);
    return true;
}

// --csv: at most one operand, the profile's name ("-" or none: standard input).
bool DecideProfile(const Said& said, const char* const* argv, Arguments& arguments,
                   std::string& error) {
    if (said.table || !arguments.plotFile.empty()) return Refuse(message::kCsvWithTableOrPlot, error);
    if (said.operands.size() > 1) return Refuse(message::OneProfileOnly(said.operands.size()), error);
    if (!said.operands.empty() && std::strcmp(argv[said.operands[0]], kStandardInputName) != 0)
        arguments.profileFile = argv[said.operands[0]];
    arguments.mode = Mode::kCsv;
    return true;
}

// One operand that is no power, without an option that asks for something else (the inputs'
// -d, --vymenik and --teplo only): a profile, as Explorer passes a file dropped on the program.
bool NamesProfileAlone(const Said& said, const char* const* argv) {
    if (said.operands.size() != 1) return false;
    for (const std::string& option : said.options)
        if (option != "-d" && option != "--vymenik" && option != "--teplo") return false;
    const char* operand = argv[said.operands[0]];
    float power = 0;
    return operand[0] != '\0' && std::strcmp(operand, kStandardInputName) != 0 &&
           !ReadFieldFloat(operand, std::strlen(operand), power).accepted;
}

// The usage the options and operands make: help and version before everything, then the
// profile, the table, a profile named alone, the powers, the plot alone.
bool DecideMode(const Said& said, const char* const* argv, Arguments& arguments, std::string& error) {
    const bool powers = !said.operands.empty();
    if (said.help) arguments.mode = Mode::kHelp;
    else if (said.version) arguments.mode = Mode::kVersion;
    else if (!arguments.reportFile.empty() && !said.csv) return Refuse(message::kReportWithoutCsv, error);
    else if (said.csv) return DecideProfile(said, argv, arguments, error);
    else if (said.table && powers) return Refuse(message::kTableWithPowers, error);
    else if (said.table) arguments.mode = Mode::kTable;
    else if (NamesProfileAlone(said, argv)) {
        arguments.mode = Mode::kBeside;
        arguments.profileFile = argv[said.operands[0]];
    }
    else if (powers) arguments.mode = Mode::kPoints;
    else if (!arguments.plotFile.empty()) arguments.mode = Mode::kPlot;
    else return Refuse(message::kNothingAsked, error);
    arguments.powerIndexes = said.operands;
    return true;
}

}  // namespace

bool ParseArguments(int argc, const char* const* argv, Arguments& arguments, std::string& error) {
    Said said;
    if (!ReadCommandLine(argc, argv, said, arguments, error) || !CheckProfileOptions(said, error))
        return false;
    arguments.dataFileGiven = said.options.count("-d") > 0;
    return DecideMode(said, argv, arguments, error) && CheckHeatColumn(said, arguments, error);
}
