// mevrat-e2e --exe <mevrat.exe> --mevratc <mevratc.exe> --workdirs <dir> [--only <text>]
// Runs the end-to-end scenarios against the program; the working directories that they name
// must exist under <dir>. Exit status 0 when every scenario passed.

#include <cstdio>
#include <cwchar>

#include "harness.h"

int wmain(int argc, wchar_t** argv) {
    RunSettings settings;
    std::string only;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::wcscmp(argv[i], L"--exe") == 0)
            settings.exe = argv[i + 1];
        else if (std::wcscmp(argv[i], L"--mevratc") == 0)
            settings.mevratc = argv[i + 1];
        else if (std::wcscmp(argv[i], L"--workdirs") == 0)
            settings.workDirRoot = argv[i + 1];
        else if (std::wcscmp(argv[i], L"--only") == 0)
            only = Utf8(argv[i + 1]);
    }
    if (settings.exe.empty() || settings.mevratc.empty() || settings.workDirRoot.empty()) {
        std::fprintf(stderr, "usage: mevrat-e2e --exe <mevrat.exe> --mevratc <mevratc.exe> "
                             "--workdirs <dir> [--only <text>]\n");
        return 2;
    }
    return RunScenarios(settings, only) == 0 ? 0 : 1;
}
