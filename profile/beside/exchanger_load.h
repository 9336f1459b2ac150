#pragma once
// The exchanger file a run uses: the one named on the command line, else vymenik.txt beside
// the characteristic; none there means no exchanger (every output as without one).

#include <string>

#include "model/heat_recovery.h"

struct ExchangerLoad {
    bool present = false;        // an exchanger file was read and accepted
    ExchangerSettings settings;  // with present
    std::string error;           // UTF-8, without "mevratc: ": why the run cannot go on
};

// givenPath: the file named by the user (it must be there), or empty; characteristicPath: the
// data file in use. The file is UTF-8 (a BOM allowed) or else Windows-1250. False with
// load.error when a file is there (or named) and cannot be read or is refused.
bool LoadExchanger(const std::string& givenPath, const std::string& characteristicPath,
                   ExchangerLoad& load);
