/*
 * Finds the exchanger file for a run, reads it whole, brings it to UTF-8 and has
 * ReadExchangerSettings parse it. present is set only after every step succeeds, so a caller must
 * look at it as well as at the returned value.
 */
#include "profile/beside/exchanger_load.h"

#include <cstdio>

#include "files/files.h"
#include "model/exchanger_file.h"
#include "profile/cells/text_encoding.h"
#include "profile/dialect/dialect.h"
#include "profile/messages.h"

namespace {

// The whole file; false when it cannot be read to its end.
bool ReadWhole(std::FILE* file, std::string& text) {
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    // fread returns 0 both at the end and on an error; ferror tells them apart.
    return !std::ferror(file);
}

}  // namespace

bool LoadExchanger(const std::string& givenPath, const std::string& characteristicPath,
                   ExchangerLoad& load) {
    const std::string path = givenPath.empty() ? ExchangerFileBeside(characteristicPath) : givenPath;
    // Clears the result of an earlier call before any return.
    load = ExchangerLoad();
    std::FILE* file = OpenForReading(path);
    if (!file) {
        if (givenPath.empty()) return true;  // none beside the characteristic: no exchanger
        load.error = ExchangerCannotOpenMessage(path);
        return false;
    }
    std::string text;
    const bool read = ReadWhole(file, text);
    std::fclose(file);
    if (!read) {
        load.error = ExchangerCannotOpenMessage(path);
        return false;
    }
    // Must come before parsing, which expects UTF-8.
    if (DetectEncoding(text, true) == ProfileEncoding::kWindows1250) text = Utf8FromWindows1250(text);
    if (!ReadExchangerSettings(text, path, load.settings, load.error)) return false;
    load.present = true;
    return true;
}
