/*
 * Builds the texts shown for a characteristic load and for faults in the exchanger file. The load
 * messages hold Windows-1250 bytes, while the exchanger ones are UTF-8, so their fixed words stay
 * ASCII and the two kinds must not be joined. ExchangerPlace and ExchangerRange make the pieces
 * that callers pass on to the other exchanger functions as place and range.
 */
#include "model/messages.h"

// 0xED is the letter i with acute in Windows-1250.
const char kMsgCannotOpen[] = "Vstupn\xED soubor nelze otevrit.";
// The space after \xED ends the escape; a hex digit straight after it would be read as part of the
// same number.
const char kMsgLoaded[] = "Vstupn\xED soubor nacten.";
const char kMsgNoData[] = "Nemam vstupni data.";
const char kMsgOutOfRange[] = "Hodnota Realneho el. vykonu mimo rozsah.";

std::string LoadMessage(const LoadOutcome& outcome) {
    const std::string invalid = "Vstupn\xED soubor je chybny: ";
    const std::string n = std::to_string(outcome.number);
    switch (outcome.status) {
    case LoadStatus::kLoaded: return kMsgLoaded;
    case LoadStatus::kCannotOpen: return kMsgCannotOpen;
    case LoadStatus::kNumberMissing: return invalid + "cislo " + n + " chybi nebo neni cislo.";
    case LoadStatus::kNumberOutOfRange: return invalid + "cislo " + n + " je mimo rozsah.";
    case LoadStatus::kPowersNotAscending: return invalid + "vykony nejsou vzestupne (bod " + n + ").";
    }
    // Covers a status outside the enum, so the function returns a text for it too.
    return kMsgCannotOpen;
}

std::string ExchangerPlace(const std::string& file, int line) {
    return file + ", radek " + std::to_string(line);
}

std::string ExchangerRange(const std::string& low, bool aboveLow, const std::string& high,
                           const char* unit) {
    // Starts from a std::string because two char pointers cannot be added. Low "0", aboveLow, high
    // "5" and unit "K" give "rozsah nad 0 az 5 K"; an empty unit also drops its space, and a null
    // one must not be passed.
    return std::string("rozsah ") + (aboveLow ? "nad " : "") + low + " az " + high +
           (*unit ? std::string(" ") + unit : "");
}

std::string ExchangerNoEquals(const std::string& place) {
    return place + ": chybi znak = (radek ma tvar klic = hodnota)";
}

std::string ExchangerUnknownKey(const std::string& place, const std::string& key,
                                const std::string& known) {
    return place + ": neznamy klic " + key + " (klice: " + known + ")";
}

// place is the second occurrence, firstLine the earlier one.
std::string ExchangerKeyAgain(const std::string& place, const char* key, int firstLine) {
    return place + ": klic " + key + " je zadan podruhe (poprve na radku " +
           std::to_string(firstLine) + ")";
}

std::string ExchangerNoValue(const std::string& place, const char* key, const std::string& range) {
    return place + ": u klice " + key + " chybi hodnota (" + range + ")";
}

std::string ExchangerNotNumber(const std::string& place, const char* key, const std::string& value,
                               const std::string& range) {
    return place + ": " + key + " = " + value + " neni cislo (" + range + ")";
}

// range already begins with "rozsah", which completes "je mimo". The caller decides unitSlip, for
// instance for 1150 where 0.95 to 1.3 is allowed.
std::string ExchangerOutOfRange(const std::string& place, const char* key, const std::string& value,
                                const std::string& range, bool unitSlip) {
    return place + ": " + key + " = " + value + " je mimo " + range +
           (unitSlip ? " (zadano v J/(kg.K)? zadejte kJ/(kg.K))" : "");
}

// Takes the file rather than a place, since an absent key has no line to name.
std::string ExchangerKeyMissing(const std::string& file, const char* key, const std::string& range) {
    return file + ": chybi klic " + key + " (" + range + ")";
}

// place belongs to key and otherLine to other, so swapping the keys alone would point at the wrong
// lines.
std::string ExchangerBothModes(const std::string& place, const char* key, const char* other,
                               int otherLine) {
    return place + ": " + key + " nejde spolu s " + other + " (radek " +
           std::to_string(otherLine) + "); zadejte jen jeden z nich";
}

std::string ExchangerNoMode(const std::string& file, const char* supplyKey, const char* flowKey) {
    return file + ": chybi klic " + supplyKey + " nebo " + flowKey + " (zadejte jeden z nich: " +
           supplyKey + " teplotu vody za vymenikem pri promennem prutoku, " + flowKey +
           " staly prutok)";
}
