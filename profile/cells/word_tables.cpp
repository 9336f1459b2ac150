/*
 * Tells from fixed word tables what a heading, a unit or a row's label is about. QuantityOfUnit,
 * QuantityOfWord and IsUnitLabel take a single word; the functions for whole headings and labels
 * first split their text with HeadingWords. All of them end in a linear scan of a table whose
 * entries are lower case without accents. The same word may stand in several tables with different
 * meanings, so the function a caller picks, and the order in which it asks, decide how the word is
 * read.
 */
#include "profile/cells/word_tables.h"

#include <cstring>
#include <vector>

#include "profile/cells/heading_words.h"

namespace {

// A word of a table matches a heading's word whole, as its start (a stem with its endings:
// "vykon" for výkonu) or as its end (a German compound: "leistung" for Wirkleistung).
enum class Match { kWhole, kStart, kEnd };

// Compares bytes, with no folding of case or accents: the word must already have the form the
// tables use. A word equal to the text matches in all three modes.
bool Matches(const std::string& word, const char* text, Match match) {
    const std::size_t n = std::strlen(text);
    switch (match) {
    case Match::kWhole: return word == text;
    case Match::kStart: return word.size() >= n && word.compare(0, n, text) == 0;
    // The length test has to come first, since word.size() - n would wrap round for a shorter word
    // and compare would throw. For "wirkleistung" and "leistung" the comparison starts at 12 - 8 =
    // 4.
    case Match::kEnd: return word.size() >= n && word.compare(word.size() - n, n, text) == 0;
    }
    return false;
}

// One spelling of a unit. Only powers and energies carry their scale, in unit; "var" and "kvar"
// give the same answer.
struct UnitRow {
    const char* word;  // lower case
    Quantity quantity;
    PowerUnit unit;    // of a power or an energy
    // False for short words that also occur as ordinary words or symbols in a heading, such as
    // "a", "v" or "min".
    bool anywhere;     // a unit even as a free word of a heading, not only in brackets
};

// It equals a real unit, so the unit handed back means something only when the quantity is a power
// or an energy.
constexpr PowerUnit kNo = PowerUnit::kKilowatt;  // the unit of a quantity that is no power

// No word occurs twice, so the order of the rows does not affect the result. A new word must be in
// lower case, because the word looked up is lowered and the table is not.
constexpr UnitRow kUnits[] = {
    {"kw", Quantity::kPower, PowerUnit::kKilowatt, true},
    {"w", Quantity::kPower, PowerUnit::kWatt, true},
    {"mw", Quantity::kPower, PowerUnit::kMegawatt, true},  // no profile has milliwatts
    {"kwh", Quantity::kEnergy, PowerUnit::kKilowattHour, true},
    {"wh", Quantity::kEnergy, PowerUnit::kWattHour, true},
    {"mwh", Quantity::kEnergy, PowerUnit::kMegawattHour, true},
    {"j", Quantity::kEnergy, PowerUnit::kJoule, true},
    {"kj", Quantity::kEnergy, PowerUnit::kKilojoule, true},
    {"mj", Quantity::kEnergy, PowerUnit::kMegajoule, true},
    {"gj", Quantity::kEnergy, PowerUnit::kGigajoule, true},
    {"var", Quantity::kReactivePower, kNo, true},
    {"kvar", Quantity::kReactivePower, kNo, true},
    {"mvar", Quantity::kReactivePower, kNo, true},
    {"varh", Quantity::kReactivePower, kNo, true},
    {"kvarh", Quantity::kReactivePower, kNo, true},
    {"mvarh", Quantity::kReactivePower, kNo, true},
    {"va", Quantity::kApparentPower, kNo, true},
    {"kva", Quantity::kApparentPower, kNo, true},
    {"mva", Quantity::kApparentPower, kNo, true},
    {"kvah", Quantity::kApparentPower, kNo, true},
    {"v", Quantity::kVoltage, kNo, false},
    {"kv", Quantity::kVoltage, kNo, true},
    {"mv", Quantity::kVoltage, kNo, false},
    {"a", Quantity::kCurrent, kNo, false},
    {"ka", Quantity::kCurrent, kNo, false},
    {"ma", Quantity::kCurrent, kNo, false},
    {"hz", Quantity::kFrequency, kNo, true},
    {"c", Quantity::kTemperature, kNo, false},  // °C
    {"st", Quantity::kTemperature, kNo, false},  // st. C
    {"k", Quantity::kTemperature, kNo, false},
    {"cos", Quantity::kPowerFactor, kNo, true},
    {"phi", Quantity::kPowerFactor, kNo, true},
    {"kg", Quantity::kOther, kNo, true},
    {"g", Quantity::kOther, kNo, false},
    {"t", Quantity::kOther, kNo, false},
    {"s", Quantity::kDuration, kNo, false},
    {"h", Quantity::kDuration, kNo, false},
    {"min", Quantity::kDuration, kNo, false},
    {"m3", Quantity::kOther, kNo, true},
    {"l", Quantity::kOther, kNo, false},
    {"bar", Quantity::kOther, kNo, false},
    {"mbar", Quantity::kOther, kNo, true},
    {"pa", Quantity::kOther, kNo, false},
    {"kpa", Quantity::kOther, kNo, true},
    {"mpa", Quantity::kOther, kNo, true},
};

// One word or stem and the quantity it speaks for. The order of the rows matters, as a word may
// match several of them and QuantityOfWord then has to choose.
struct QuantityRow {
    const char* text;
    // A stem needs care with its mode: "leistung" matches only as an end, so "leistungsfaktor" is
    // not taken for a power by that row.
    Match match;
    Quantity quantity;
};

// Czech, Slovak, German, English, Polish and Hungarian words.
constexpr QuantityRow kQuantityWords[] = {
    {"vykon", Match::kStart, Quantity::kPower},
    {"power", Match::kWhole, Quantity::kPower},
    {"leistung", Match::kEnd, Quantity::kPower},
    {"cinn", Match::kStart, Quantity::kPower},
    {"wirk", Match::kStart, Quantity::kPower},
    {"active", Match::kWhole, Quantity::kPower},
    {"aktivn", Match::kStart, Quantity::kPower},
    {"moc", Match::kWhole, Quantity::kPower},
    {"czynna", Match::kWhole, Quantity::kPower},
    {"teljesitmeny", Match::kStart, Quantity::kPower},
    {"p", Match::kWhole, Quantity::kPower},
    {"energ", Match::kStart, Quantity::kEnergy},
    {"arbeit", Match::kEnd, Quantity::kEnergy},
    {"odber", Match::kStart, Quantity::kValue},
    {"spotreb", Match::kStart, Quantity::kValue},
    {"hodnot", Match::kStart, Quantity::kValue},
    {"verbrauch", Match::kEnd, Quantity::kValue},
    {"bezug", Match::kEnd, Quantity::kValue},
    {"wert", Match::kEnd, Quantity::kValue},
    {"consumption", Match::kWhole, Quantity::kValue},
    {"value", Match::kStart, Quantity::kValue},
    {"load", Match::kWhole, Quantity::kValue},
    {"import", Match::kWhole, Quantity::kValue},
    {"pobor", Match::kWhole, Quantity::kValue},
    {"fogyaszt", Match::kStart, Quantity::kValue},
    {"dodavk", Match::kStart, Quantity::kDelivery},
    {"vyrob", Match::kStart, Quantity::kDelivery},
    {"einspeis", Match::kStart, Quantity::kDelivery},
    {"ruckliefer", Match::kStart, Quantity::kDelivery},
    {"erzeug", Match::kStart, Quantity::kDelivery},
    {"export", Match::kWhole, Quantity::kDelivery},
    {"deliver", Match::kStart, Quantity::kDelivery},
    {"generat", Match::kStart, Quantity::kDelivery},
    {"production", Match::kWhole, Quantity::kDelivery},
    {"oddan", Match::kStart, Quantity::kDelivery},
    {"betaplal", Match::kStart, Quantity::kDelivery},
    {"jalov", Match::kStart, Quantity::kReactivePower},
    {"blind", Match::kStart, Quantity::kReactivePower},
    {"reactive", Match::kWhole, Quantity::kReactivePower},
    {"reaktiv", Match::kStart, Quantity::kReactivePower},
    {"bierna", Match::kWhole, Quantity::kReactivePower},
    {"meddo", Match::kStart, Quantity::kReactivePower},
    {"q", Match::kWhole, Quantity::kReactivePower},
    {"zdanliv", Match::kStart, Quantity::kApparentPower},
    {"schein", Match::kStart, Quantity::kApparentPower},
    {"apparent", Match::kWhole, Quantity::kApparentPower},
    {"pozorna", Match::kWhole, Quantity::kApparentPower},
    {"s", Match::kWhole, Quantity::kApparentPower},
    {"napet", Match::kStart, Quantity::kVoltage},
    {"napat", Match::kStart, Quantity::kVoltage},
    {"napiec", Match::kStart, Quantity::kVoltage},
    {"spannung", Match::kEnd, Quantity::kVoltage},
    {"voltage", Match::kWhole, Quantity::kVoltage},
    {"proud", Match::kStart, Quantity::kCurrent},
    {"prud", Match::kWhole, Quantity::kCurrent},
    {"prad", Match::kWhole, Quantity::kCurrent},
    {"strom", Match::kWhole, Quantity::kCurrent},
    {"current", Match::kWhole, Quantity::kCurrent},
    {"ucinik", Match::kStart, Quantity::kPowerFactor},
    {"leistungsfaktor", Match::kWhole, Quantity::kPowerFactor},
    {"faktor", Match::kEnd, Quantity::kPowerFactor},
    {"factor", Match::kWhole, Quantity::kPowerFactor},
    {"pf", Match::kWhole, Quantity::kPowerFactor},
    {"cosphi", Match::kWhole, Quantity::kPowerFactor},
    {"cosfi", Match::kWhole, Quantity::kPowerFactor},
    {"wspolczynnik", Match::kStart, Quantity::kPowerFactor},
    {"procent", Match::kStart, Quantity::kPercent},
    {"prozent", Match::kStart, Quantity::kPercent},
    {"percent", Match::kStart, Quantity::kPercent},
    {"teplot", Match::kStart, Quantity::kTemperature},
    {"temperat", Match::kStart, Quantity::kTemperature},
    {"temp", Match::kWhole, Quantity::kTemperature},
    {"frekven", Match::kStart, Quantity::kFrequency},
    {"frequen", Match::kStart, Quantity::kFrequency},
    {"kmitoc", Match::kStart, Quantity::kFrequency},
    {"czestotliw", Match::kStart, Quantity::kFrequency},
    {"stav", Match::kWhole, Quantity::kMeterReading},
    {"stavu", Match::kWhole, Quantity::kMeterReading},
    {"zahlerstand", Match::kStart, Quantity::kMeterReading},
    {"zaehlerstand", Match::kStart, Quantity::kMeterReading},
    {"reading", Match::kStart, Quantity::kMeterReading},
    {"register", Match::kWhole, Quantity::kMeterReading},
    {"kumulativ", Match::kStart, Quantity::kMeterReading},
    {"cumulativ", Match::kStart, Quantity::kMeterReading},
    {"odecet", Match::kStart, Quantity::kMeterReading},
    {"odpocet", Match::kStart, Quantity::kMeterReading},
};

// A row of the tables that answer only yes or no.
struct WordRow {
    const char* text;
    Match match;
};

// "mj" is also megajoule in kUnits, so both IsUnitLabel and QuantityOfUnit accept it; a caller
// that asks both has to decide which goes first.
constexpr WordRow kUnitLabels[] = {
    {"jednotk", Match::kStart}, {"einheit", Match::kStart}, {"unit", Match::kWhole},
    {"units", Match::kWhole},   {"velicina", Match::kWhole}, {"mj", Match::kWhole},
    {"jednostka", Match::kWhole}, {"mertekegyseg", Match::kWhole},
};

// The first word of a totals row's label.
constexpr const char* kTotalsLabels[] = {
    "celkem", "celkom", "celkovy", "celkova", "celkove", "soucet", "sucet", "suma", "sum",
    "spolu", "summe", "gesamt", "gesamtergebnis", "gesamtsumme", "insgesamt", "total", "totals",
    "grand", "prumer", "priemer", "average", "avg", "mean", "mittelwert", "durchschnitt", "min",
    "max", "minimum", "maximum", "razem", "osszesen",
};

// The signs a totals row's label may start with: Σ, ∑ (a sum), Ø, ⌀ (an average).
constexpr const char* kTotalsSigns[] = {"\xCE\xA3", "\xE2\x88\x91", "\xC3\x98", "\xE2\x8C\x80"};

// How a logger took each value: an average, an extreme, a sample, a sum, a count.
constexpr const char* kProcessingWords[] = {
    "avg", "average", "mean", "min", "max", "smp", "sample", "inst", "instant", "act", "actual", "last",
    "first", "sum", "cnt", "count", "std", "stddev", "mittelwert", "prumer", "okamzita",
};

// Stems cover compounds, as "date" does "datetime" and "time" does "timestamp". Short words must
// match whole: "od" as a start would also take "odber", which kQuantityWords has as a value.
constexpr WordRow kTimeWords[] = {
    {"datum", Match::kStart}, {"date", Match::kStart}, {"time", Match::kStart},
    {"zeit", Match::kStart},  {"uhrzeit", Match::kStart}, {"casov", Match::kStart},
    {"cas", Match::kWhole},   {"od", Match::kWhole},   {"von", Match::kWhole},
    {"obdobi", Match::kWhole}, {"period", Match::kWhole}, {"czas", Match::kWhole},
    {"ido", Match::kWhole},    {"idopont", Match::kWhole},
};

// Whole matches throughout: "hod" as a start would also take "hodnota", a value in kQuantityWords,
// and "h" any word that begins with it.
constexpr WordRow kHourWords[] = {
    {"hodina", Match::kWhole}, {"hodiny", Match::kWhole}, {"hod", Match::kWhole},
    {"hour", Match::kWhole},   {"hours", Match::kWhole},  {"stunde", Match::kWhole},
    {"h", Match::kWhole},      {"godzina", Match::kWhole}, {"godz", Match::kWhole},
    {"ora", Match::kWhole},
};

// N is deduced from the array, so a table can grow without a count kept beside it. One matching
// word anywhere in the heading is enough; a heading without words gives false.
template <std::size_t N>
bool AnyWordIn(const std::string& headingUtf8, const WordRow (&table)[N]) {
    for (const std::string& word : HeadingWords(headingUtf8))
        for (const WordRow& row : table)
            if (Matches(word, row.text, row.match)) return true;
    return false;
}

// Changes only A to Z and ignores the locale; the bytes of multi-byte UTF-8 characters are all
// above that range and pass unchanged.
std::string Lower(const std::string& text) {
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

}  // namespace

// Relies on the order of the Quantity enumerators: those that may still be the power have to be
// declared before kReactivePower, and a new one falls on one side or the other by its position.
bool IsNeverPower(Quantity quantity) { return quantity >= Quantity::kReactivePower; }

// With inHeading set, rows not marked anywhere are passed over: "V" is a voltage in a cell or a
// units row but unknown as a free word of a heading. On kUnknown, unit is left untouched.
Quantity QuantityOfUnit(const std::string& word, bool inHeading, PowerUnit& unit) {
    // Lowering makes "kW", "KW" and "Kw" one word, and with them "mW" and "MW".
    const std::string lower = Lower(word);
    for (const UnitRow& row : kUnits)
        if (lower == row.word && (row.anywhere || !inHeading)) {
            // Set for each match, also for quantities that are no power, where it is only kNo.
            unit = row.unit;
            return row.quantity;
        }
    return Quantity::kUnknown;
}

Quantity QuantityOfWord(const std::string& word) {
    // What is never the power outweighs the rest: Blindleistung is no Leistung.
    Quantity found = Quantity::kUnknown;
    // The scan can't stop at the first match: "blindleistung" meets the row "leistung" first, and
    // only the later row "blind" makes it reactive power.
    for (const QuantityRow& row : kQuantityWords) {
        if (!Matches(word, row.text, row.match)) continue;
        if (IsNeverPower(row.quantity)) return row.quantity;
        // Among matches that may be the power the row higher in the table wins, so moving rows can
        // change the answer.
        if (found == Quantity::kUnknown) found = row.quantity;
    }
    return found;
}

// The word is compared as it comes, so a capital letter or an accent keeps it from matching.
// "jednotk" takes any ending, but "unit" and "units" are listed apart because they match whole.
bool IsUnitLabel(const std::string& word) {
    for (const WordRow& row : kUnitLabels)
        if (Matches(word, row.text, row.match)) return true;
    return false;
}

bool IsTotalsLabel(const std::string& utf8) {
    // Skips blanks and an opening quote, so that a quoted cell is judged by its first real
    // character; a text of nothing else is no label.
    const std::size_t start = utf8.find_first_not_of(" \t\"");
    if (start == std::string::npos) return false;
    for (const char* sign : kTotalsSigns)
        if (utf8.compare(start, std::strlen(sign), sign) == 0) return true;
    const std::vector<std::string> words = HeadingWords(utf8);
    if (words.empty()) return false;
    // Only the first word counts, and it must be equal to the label: "Total kWh" is a totals
    // label, "kWh total" is not.
    for (const char* label : kTotalsLabels)
        if (words[0] == label) return true;
    return false;
}

bool IsProcessingWord(const std::string& utf8) {
    const std::vector<std::string> words = HeadingWords(utf8);
    // The word has to stand alone: "Max" is a processing word, while "Max power" is a heading of
    // its own. "min" and "max" are totals labels too, so the two functions can both say yes to one
    // text.
    if (words.size() != 1) return false;
    for (const char* word : kProcessingWords)
        if (words[0] == word) return true;
    return false;
}

// Does not exclude HeaderSaysHour: a heading such as "Datum hodina" has a word from each table,
// and both return true.
bool HeaderSaysTime(const std::string& headingUtf8) { return AnyWordIn(headingUtf8, kTimeWords); }

// "h" is a duration in kUnits but an hour here, so a heading of just that letter counts as an
// hour.
bool HeaderSaysHour(const std::string& headingUtf8) { return AnyWordIn(headingUtf8, kHourWords); }
