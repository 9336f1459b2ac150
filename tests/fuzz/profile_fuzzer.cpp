// Fuzz target: any bytes as a load profile for mevratc --csv. The first byte chooses how the
// input arrives (the size of each read), the rest is the profile; the line buffer is small, so
// that long lines take the shortening path. The run must end with a status, the same bytes
// whatever the reads, and, when it succeeds on a delimited profile, each line that holds a
// row (not blank, not a comment) must give one output row that starts with it.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "mevratc/exit_status.h"
#include "model/characteristic_loader.h"
#include "profile/stream.h"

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

Run Stream(const PerformanceTable& table, const std::string& input, std::size_t piece) {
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
    run.status = ProfileExitStatus(
        StreamProfile(table, source, 256, ProfileOptions{}, out, messages, statistics));
    out.Flush();
    messages.Flush();
    return run;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const PerformanceTable table = SampleTable();
    const std::size_t piece = 1 + data[0] % 64;
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);

    const Run run = Stream(table, input, piece);
    Check(run.status == kExitInRange || run.status == kExitOutOfRange || run.status == kExitFailed);
    Check(!run.messages.empty());
    const Run whole = Stream(table, input, input.size() + 1);
    Check(whole.status == run.status && whole.out == run.out && whole.messages == run.messages);

    if (run.status == kExitFailed || run.messages.find("oddelovac") == std::string::npos) return 0;
    const std::size_t bom = input.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    Check(run.out.compare(0, bom, input, 0, bom) == 0);
    std::size_t in = bom, out = bom;
    while (in < input.size()) {
        std::size_t end = input.find('\n', in);
        if (end == std::string::npos) end = input.size();
        std::size_t length = end - in;
        if (length > 0 && input[in + length - 1] == '\r') --length;
        const std::string line = input.substr(in, length);
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') {
            in = end + 1;  // a blank or comment line holds no row
            continue;
        }
        Check(run.out.compare(out, length, input, in, length) == 0);
        const std::size_t outEnd = run.out.find('\n', out + length);
        Check(outEnd != std::string::npos);
        in = end + 1;
        out = outEnd + 1;
    }
    Check(out == run.out.size());
    return 0;
}
