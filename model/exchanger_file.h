#pragma once
// Reading the exchanger file (vymenik.txt): one "klic = hodnota" a line, "#" starts a comment,
// numbers with a decimal point or a decimal comma. A key that is unknown, given twice or
// missing, a value that is no number or out of its range, or both or neither of t_vystup and
// prutok_vody, refuse the whole file with a message naming the file, the line, the key and
// the range.

#include <string>

#include "model/heat_recovery.h"

// The exchanger file's name beside the characteristic.
constexpr char kExchangerFileName[] = "vymenik.txt";

// The exchanger file beside a characteristic file: the same folder ('/' or '\\'), or the
// working directory for a bare name.
std::string ExchangerFileBeside(const std::string& characteristicPath);

// text: the whole file as UTF-8 (the caller decodes Windows-1250), a BOM allowed; fileName:
// UTF-8, as the messages name it. True with settings filled; false with the message (UTF-8,
// ASCII apart from the file name and the file's own text) and settings as they were.
bool ReadExchangerSettings(const std::string& text, const std::string& fileName,
                           ExchangerSettings& settings, std::string& error);
