// Fuzz target: any bytes as a load profile for mevratc --csv. The first byte chooses how the
// input arrives (the size of each read) and whether an exchanger with the second column as the
// heat demand adds its columns, the rest is the profile; the line buffer is small, so
// that long lines take the shortening path and quoted cells run past it. The run must end
// with a status, the same bytes whatever the reads, and, when it succeeds on a table (a
// delimited profile or one column that is not bare powers), every line of the input (above,
// inside and below the table, each line of a record that a quoted cell holds over lines) must
// be the output's line of the same number or its start, and no output line more (for a UTF-16
// profile, in the UTF-8 it is read as).

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "mevratc/exit_status.h"
#include "model/characteristic_loader.h"
#include "profile/stream.h"
#include "tests/support/example_exchanger.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// The sample characteristic, so that rows fall in and out of range.
PerformanceTable SampleTable() {
    PerformanceTable table{};
    Check(LoadCharacteristicFile(MEVRAT_SAMPLE_DATA, table).status == LoadStatus::kLoaded);
    return table;
}

struct Run {
    int status;
    std::string out, messages;
};

// The worked example's exchanger, the demand in the second column.
ExchangerSettings Exchanger() {
    ExchangerSettings s = ExampleExchanger();
    s.demandColumn = "2";
    s.file = "vymenik.txt";
    return s;
}

Run Stream(const PerformanceTable& table, const std::string& input, std::size_t piece,
           const ExchangerSettings* exchanger) {
    Run run{};
    std::size_t at = 0;
    auto source = [&input, &at, piece](char* buffer, std::size_t capacity) -> long {
        const std::size_t n = std::min({piece, capacity, input.size() - at});
        std::memcpy(buffer, input.data() + at, n);
        at += n;
        return long(n);
    };
    OutputBuffer out([&run](const char* d, std::size_t n) { run.out.append(d, n); return true; }, 512);
    OutputBuffer messages([&run](const char* d, std::size_t n) { run.messages.append(d, n); return true; }, 512);
    ProfileStatistics statistics(table);
    ProfileOptions options;
    options.exchanger = exchanger;
    run.status = ProfileExitStatus(StreamProfile(table, source, 256, options, out, messages, statistics));
    out.Flush();
    messages.Flush();
    return run;
}

// The lines of a text: split at `end`, with dropCr a '\r' before a '\n' or the end dropped
// (as a line reader gives them, and as the output's CR LF ends), no line after a last line end.
std::vector<std::string> Lines(const std::string& text, char end, bool dropCr) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t next = text.find(end, at);
        if (next == std::string::npos) next = text.size();
        std::size_t length = next - at;
        if (dropCr && length > 0 && text[at + length - 1] == '\r') --length;
        lines.push_back(text.substr(at, length));
        at = next + 1;
    }
    return lines;
}

// A UTF-16 text (its BOM first) as UTF-8 with a BOM, by glibc's iconv; a profile read whole
// is valid UTF-16, and so is its output.
std::string Utf8OfUtf16(const std::string& text, const char* byteOrder) {
    iconv_t cd = iconv_open("UTF-8", byteOrder);
    Check(cd != iconv_t(-1));
    std::string in = text.substr(2), out(2 * in.size() + 4, '\0');
    char* inp = in.data();
    char* outp = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    Check(iconv(cd, &inp, &inLeft, &outp, &outLeft) != std::size_t(-1));
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return "\xEF\xBB\xBF" + out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const PerformanceTable table = SampleTable();
    static const ExchangerSettings settings = Exchanger();
    const std::size_t piece = 1 + data[0] % 64;
    const ExchangerSettings* exchanger = data[0] & 0x40 ? &settings : nullptr;
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);

    const Run run = Stream(table, input, piece, exchanger);
    Check(run.status == kExitInRange || run.status == kExitOutOfRange || run.status == kExitFailed);
    Check(!run.messages.empty());
    const Run whole = Stream(table, input, input.size() + 1, exchanger);
    Check(whole.status == run.status && whole.out == run.out && whole.messages == run.messages);

    // The summary's first line says what the input is, its own words before any of the file's
    // (a heading, a cell's text), which may say anything.
    const std::string said = run.messages.substr(0, run.messages.find('\n'));
    const bool isTable = said.rfind("mevratc: vstup: ", 0) == 0 &&
                         said.rfind("mevratc: vstup: vykon na radek", 0) != 0;
    if (run.status == kExitFailed || !isTable) return 0;
    // A UTF-16 profile's lines and its output's, in the UTF-8 it is read as.
    std::string text = input, output = run.out;
    for (const char* byteOrder : {"UTF-16LE", "UTF-16BE"})
        if (said.rfind(std::string("mevratc: vstup: ") + (byteOrder[6] == 'L' ? "UTF-16 LE" : "UTF-16 BE"), 0) == 0) {
            Check(output.compare(0, 2, input, 0, 2) == 0);
            text = Utf8OfUtf16(input, byteOrder);
            output = Utf8OfUtf16(run.out, byteOrder);
        }
    const std::size_t bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    Check(output.compare(0, bom, text, 0, bom) == 0);
    // The lines end in '\r' alone in a file of old Macs, else in '\n' (a '\r' before it is part
    // of the input's line end, and of the output's when the first line ended so: the rows
    // end as it did).
    const std::size_t ends = said.find(", konce radku ");
    Check(ends != std::string::npos);
    const char end = said.compare(ends, 17, ", konce radku CR,") == 0 ? '\r' : '\n';
    const bool crlf = said.compare(ends, 20, ", konce radku CR LF,") == 0;
    const std::vector<std::string> in = Lines(text.substr(bom), end, end == '\n');
    const std::vector<std::string> out = Lines(output.substr(bom), end, crlf);
    Check(out.size() == in.size());
    for (std::size_t i = 0; i < in.size(); ++i) Check(out[i].compare(0, in[i].size(), in[i]) == 0);
    return 0;
}
