/*
 * Parses the exchanger's "key = value" text into ExchangerSettings in two passes. ReadLines
 * gathers the raw values with their line numbers in given_; Decide then converts and checks them
 * in key order, keeping accepted numbers in values_ because some limits are other keys' values.
 * The keys may therefore stand in any order in the file. The first problem ends the reading with
 * one message, and the caller's settings are assigned only after everything has passed.
 */
#include "model/exchanger_file.h"

#include <cmath>

#include "decimal/decimal_scanner.h"
#include "decimal/format_g.h"
#include "model/messages.h"

namespace {

// A number's valid range: fixed limits, or a limit that is another key's value.
struct ValueRule {
    // Ignored when lowKey names a key, as high is with highKey.
    double low;
    bool aboveLow;  // the low limit itself refused
    double high;
    int lowKey;     // -1, or the key whose value is the low limit
    int highKey;    // -1, or the key whose value is the high limit
    // Lets ReadValue notice a value written a thousand times too large, such as 1050 for 1.05.
    bool specificHeat;
};

constexpr int kFixed = -1;

// Indexed by key, so the rows must follow the key order; a swapped row would apply another key's
// limits. A row may refer only to keys read before it: t_zpatecka 50 and t_vody_max 90 leave
// t_vystup the range above 50 up to 90.
const ValueRule kRules[kExchangerKeyCount] = {
    {0.95, false, 1.30, kFixed, kFixed, true},           // cp_spalin
    {5, false, 140, kFixed, kFixed, false},              // t_zpatecka
    {1, false, 100, kFixed, kFixed, false},              // dt_min
    {20, false, 250, kFixed, kFixed, false},             // t_spalin_min
    {0, true, 150, kKeyReturnTemp, kFixed, false},       // t_vody_max
    {3.0, false, 4.3, kFixed, kFixed, true},             // cp_vody
    {0, true, 0, kKeyReturnTemp, kKeyMaxWaterTemp, false},  // t_vystup
    {0, true, 10, kFixed, kFixed, false},                // prutok_vody
    {-30, false, 100, kFixed, kFixed, false},            // t_ref
    {0, false, 0, kFixed, kFixed, false},                // sloupec_tepla: a text
};

// Takes the place of RangeOf in the message for sloupec_tepla, whose value is text and has no
// numeric limits.
constexpr char kColumnRange[] = "nazev nebo cislo sloupce profilu";

// The carriage return counts as blank so that files with CRLF line ends leave none at the end of a
// value.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// The whole text one number, with a decimal point or a decimal comma.
bool ReadNumber(std::string text, double& value) {
    // A comma is the decimal one only when no other comma or point is present: "1,05" reads as
    // 1.05, while "1.000,5" and "1,000.5" are refused.
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos) {
        if (text.find_first_of(",.", comma + 1) != std::string::npos ||
            text.find('.') != std::string::npos)
            return false;
        text[comma] = '.';
    }
    decimal::Scanner scanner(decimal::Grammar::kDataFile);
    // Every character must be taken by the same number, so "1.2.3" is refused as a whole and not
    // read as its first part.
    for (char c : text)
        if (scanner.Feed(c) != decimal::Scanner::Step::kTaken) return false;
    if (scanner.Finish() != decimal::Scanner::Step::kEnded) return false;
    value = scanner.ToDouble();
    return std::isfinite(value);
}

std::string KnownKeys() {
    std::string known;
    for (int k = 0; k < kExchangerKeyCount; ++k)
        known += (k ? ", " : "") + std::string(ExchangerKeyName(ExchangerKey(k)));
    return known;
}

// The match is exact, including case; -1 means an unknown key.
int KeyOf(const std::string& name) {
    for (int k = 0; k < kExchangerKeyCount; ++k)
        if (name == ExchangerKeyName(ExchangerKey(k))) return k;
    return -1;
}

// Lines count from 1, which leaves 0 free to mark absence. A line number with an empty value is a
// key with nothing after its equals sign.
struct Given {
    int line = 0;  // 0: not in the file
    std::string value;
};

// Call Decide only after ReadLines has succeeded. The reader holds a reference to the caller's
// error string, which must outlive it and is written only on failure.
class ExchangerReader {
public:
    ExchangerReader(const std::string& fileName, std::string& error)
        : file_(fileName), error_(error) {}

    bool ReadLines(const std::string& text);
    bool Decide(ExchangerSettings& settings);

private:
    bool ReadLine(const std::string& line, int number);
    // Returns false so that a caller can report and leave in one statement.
    bool Fail(const std::string& message) {
        error_ = message;
        return false;
    }
    std::string Limit(int key, double fixed) const;
    std::string RangeOf(int key) const;
    bool ReadValue(int key, double& value);

    std::string file_;
    std::string& error_;
    Given given_[kExchangerKeyCount];
    // An entry stays 0 until ReadValue accepts its key, so a limit taken from here too early would
    // be wrong.
    double values_[kExchangerKeyCount] = {};
};

bool ExchangerReader::ReadLines(const std::string& text) {
    // Skips a UTF-8 byte order mark, which would otherwise stick to the first key's name and make
    // it unknown.
    std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int number = 0;
    // With <=, a text ending in a new line gives one last empty line, which ReadLine accepts. At
    // the end of the text, start becomes size + 1 and the loop stops.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (!ReadLine(text.substr(start, end - start), ++number)) return false;
        start = end + 1;
    }
    return true;
}

bool ExchangerReader::ReadLine(const std::string& line, int number) {
    // A # starts a comment anywhere in the line, so a value cannot contain one. Without it, find
    // returns npos and the whole line is kept.
    const std::string content = Trimmed(line.substr(0, line.find('#')));
    if (content.empty()) return true;
    const std::string place = ExchangerPlace(file_, number);
    // Only the first equals sign separates; later ones belong to the value.
    const std::size_t equals = content.find('=');
    if (equals == std::string::npos) return Fail(ExchangerNoEquals(place));
    const std::string name = Trimmed(content.substr(0, equals));
    const int key = KeyOf(name);
    if (key < 0) return Fail(ExchangerUnknownKey(place, name, KnownKeys()));
    // A repeated key is refused, naming the earlier line, so neither value silently wins.
    if (given_[key].line)
        return Fail(ExchangerKeyAgain(place, ExchangerKeyName(ExchangerKey(key)), given_[key].line));
    given_[key] = {number, Trimmed(content.substr(equals + 1))};
    return true;
}

// A limit's text: the number, or the key it comes from with that key's value.
std::string ExchangerReader::Limit(int key, double fixed) const {
    if (key == kFixed) return decimal::FormatG6(fixed);
    return std::string(ExchangerKeyName(ExchangerKey(key))) + " " + decimal::FormatG6(values_[key]);
}

// Also serves the message for a missing key; the limits it quotes are ready because Decide reads
// the keys they come from first.
std::string ExchangerReader::RangeOf(int key) const {
    const ValueRule& rule = kRules[key];
    return ExchangerRange(Limit(rule.lowKey, rule.low), rule.aboveLow, Limit(rule.highKey, rule.high),
                          ExchangerKeyUnit(ExchangerKey(key)));
}

// The given key's number, within its range (the keys it depends on already read).
bool ExchangerReader::ReadValue(int key, double& value) {
    const char* name = ExchangerKeyName(ExchangerKey(key));
    const Given& given = given_[key];
    const std::string place = ExchangerPlace(file_, given.line);
    if (given.value.empty()) return Fail(ExchangerNoValue(place, name, RangeOf(key)));
    double number = 0;
    if (!ReadNumber(given.value, number))
        return Fail(ExchangerNotNumber(place, name, given.value, RangeOf(key)));
    const ValueRule& rule = kRules[key];
    const double low = rule.lowKey == kFixed ? rule.low : values_[rule.lowKey];
    const double high = rule.highKey == kFixed ? rule.high : values_[rule.highKey];
    // The high limit is always allowed, the low one only without aboveLow: with t_zpatecka 50,
    // t_vody_max 50 is refused and 51 accepted.
    const auto within = [&](double v) { return (rule.aboveLow ? v > low : v >= low) && v <= high; };
    if (!within(number))
        return Fail(ExchangerOutOfRange(place, name, given.value, RangeOf(key),
                                        rule.specificHeat && within(number / 1000)));
    values_[key] = number;
    value = number;
    return true;
}

bool ExchangerReader::Decide(ExchangerSettings& settings) {
    ExchangerSettings read;
    read.file = file_;
    for (int k = 0; k < kExchangerKeyCount; ++k) read.lines[k] = given_[k].line;
    // Indexed by the key itself, so the pointers must stay in key order from kKeyCpGas to
    // kKeyCpWater.
    double* const required[] = {&read.cpGas, &read.returnTemp, &read.minApproach,
                               &read.minStackTemp, &read.maxWaterTemp, &read.cpWater};
    for (int k = kKeyCpGas; k <= kKeyCpWater; ++k) {
        if (!given_[k].line)
            return Fail(ExchangerKeyMissing(file_, ExchangerKeyName(ExchangerKey(k)), RangeOf(k)));
        if (!ReadValue(k, *required[k])) return false;
    }
    const Given& supply = given_[kKeySupplyTemp];
    const Given& flow = given_[kKeyWaterFlow];
    const char* supplyName = ExchangerKeyName(kKeySupplyTemp);
    const char* flowName = ExchangerKeyName(kKeyWaterFlow);
    if (supply.line && flow.line) {
        const bool flowLater = flow.line > supply.line;
        return Fail(ExchangerBothModes(ExchangerPlace(file_, flowLater ? flow.line : supply.line),
                                       flowLater ? flowName : supplyName,
                                       flowLater ? supplyName : flowName,
                                       flowLater ? supply.line : flow.line));
    }
    if (!supply.line && !flow.line) return Fail(ExchangerNoMode(file_, supplyName, flowName));
    read.fixedFlow = flow.line > 0;
    // Only the chosen key is read. The limits of t_vystup are in values_ by now, since the loop
    // above has read both.
    if (read.fixedFlow ? !ReadValue(kKeyWaterFlow, read.waterFlow)
                       : !ReadValue(kKeySupplyTemp, read.supplyTemp))
        return false;
    read.hasReference = given_[kKeyReferenceTemp].line > 0;
    if (read.hasReference && !ReadValue(kKeyReferenceTemp, read.referenceTemp)) return false;
    const Given& column = given_[kKeyDemandColumn];
    // Leaving the key out is fine and gives an empty demandColumn; writing it without a value is
    // an error.
    if (column.line && column.value.empty())
        return Fail(ExchangerNoValue(ExchangerPlace(file_, column.line),
                                     ExchangerKeyName(kKeyDemandColumn), kColumnRange));
    read.demandColumn = column.value;
    settings = read;
    return true;
}

}  // namespace

// Accepts either slash and keeps it, so the result lies in the characteristic's folder; a path
// without a slash gives the bare name, in the working directory.
std::string ExchangerFileBeside(const std::string& characteristicPath) {
    const std::size_t slash = characteristicPath.find_last_of("/\\");
    if (slash == std::string::npos) return kExchangerFileName;
    return characteristicPath.substr(0, slash + 1) + kExchangerFileName;
}

// Opens no file: fileName serves the messages and settings.file. The && keeps Decide from running
// on lines that failed.
bool ReadExchangerSettings(const std::string& text, const std::string& fileName,
                           ExchangerSettings& settings, std::string& error) {
    ExchangerReader reader(fileName, error);
    return reader.ReadLines(text) && reader.Decide(settings);
}
