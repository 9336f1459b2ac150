#pragma once
// The program's own messages, as single-byte Windows-1250 text; the display layer converts
// them to the system's Unicode for showing.

#include <string>

#include "model/characteristic_loader.h"

extern const char kMsgCannotOpen[];    // the data file cannot be opened or read
extern const char kMsgLoaded[];        // the data file was read and accepted
extern const char kMsgNoData[];        // calculation without a loaded table
extern const char kMsgOutOfRange[];    // real power outside the table

// The message that reports a load's outcome.
std::string LoadMessage(const LoadOutcome& outcome);

// The exchanger file's messages: UTF-8, the file's name and its own text as given, the rest
// ASCII. place: "FILE, radek N"; range: RangeText's words.
std::string ExchangerPlace(const std::string& file, int line);
// "rozsah 0.95 az 1.3 kJ/(kg.K)"; low and high named by their key ("nad t_zpatecka 50") when
// they come from another key; aboveLow: the low limit itself refused.
std::string ExchangerRange(const std::string& low, bool aboveLow, const std::string& high,
                           const char* unit);
std::string ExchangerNoEquals(const std::string& place);
std::string ExchangerUnknownKey(const std::string& place, const std::string& key,
                                const std::string& known);
std::string ExchangerKeyAgain(const std::string& place, const char* key, int firstLine);
std::string ExchangerNoValue(const std::string& place, const char* key, const std::string& range);
std::string ExchangerNotNumber(const std::string& place, const char* key, const std::string& value,
                               const std::string& range);
// unitSlip: the value is the range's in J instead of kJ.
std::string ExchangerOutOfRange(const std::string& place, const char* key, const std::string& value,
                                const std::string& range, bool unitSlip);
std::string ExchangerKeyMissing(const std::string& file, const char* key, const std::string& range);
std::string ExchangerBothModes(const std::string& place, const char* key, const char* other,
                               int otherLine);
std::string ExchangerNoMode(const std::string& file, const char* supplyKey, const char* flowKey);
