#pragma once
// The program's own messages, as single-byte Windows-1250 text; the display layer converts
// them to the system's Unicode for showing.

#include <string>

#include "model/characteristic_loader.h"

extern const char kMsgCannotOpen[];    // the data file cannot be opened or read
extern const char kMsgLoaded[];        // the data file was read and accepted
extern const char kMsgNoData[];        // calculation without a loaded table
extern const char kMsgLoadBeforeProfile[];  // a profile chosen without a loaded table
extern const char kMsgOutOfRange[];    // real power outside the table

// The message that reports a load's outcome.
std::string LoadMessage(const LoadOutcome& outcome);
