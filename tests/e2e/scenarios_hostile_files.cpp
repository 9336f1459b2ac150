// Data files that nobody meant to load: empty, 200 MB long, binary, with NUL bytes, a folder,
// unreadable, held open by another program. Each gives its message at once, apart from the
// time to read what must be read, and the dialog stays usable: it refuses to calculate
// without data, and the sample loads after it.
//
// The expected messages follow from the documented data file: 87 numbers separated by white
// space (blanks, tabs, line breaks), each within float range, whatever follows the 87th
// ignored; a file that cannot be opened or read gives "nelze otevrit".

#include "steps.h"

namespace {

std::wstring MsgNumberOutOfRange(int number) {
    return L"Vstupn\u00ed soubor je chybny: cislo " + std::to_wstring(number) + L" je mimo rozsah.";
}

// How another program has data.txt open while the user loads it. Under Wine as root a file's
// permissions do not stop reading, but sharing does, as on Windows: an open that asks for
// reading fails while another handle denies others reading.
enum class Hold {
    kNone,
    kSharingNothing,       // open with no sharing at all: as if reading were not permitted
    kWritingSharingRead,   // being written, others may read (a log, a logger's output)
    kWritingSharingWrite,  // being written, others may write but not read
};

// A handle of this (driver) process on data.txt, from before the program starts until the
// scenario lets it go.
class HeldFile {
public:
    HeldFile(const std::wstring& path, Hold hold) {
        if (hold == Hold::kNone) return;
        const DWORD access = hold == Hold::kSharingNothing ? GENERIC_READ | GENERIC_WRITE : GENERIC_WRITE;
        const DWORD share = hold == Hold::kSharingNothing      ? 0
                            : hold == Hold::kWritingSharingRead ? FILE_SHARE_READ
                                                                : FILE_SHARE_WRITE;
        handle_ = CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        failed_ = handle_ == INVALID_HANDLE_VALUE;
    }
    ~HeldFile() { Release(); }
    bool Failed() const { return failed_; }
    void Release() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    bool failed_ = false;
};

constexpr DWORD kAtOnceMs = 2000;         // a message that needs no more than a glance at the file
constexpr DWORD kReading200MbMs = 4000;   // the same, after reading 200 MB
constexpr ULONGLONG kBigFileBytes = 200000000;

// What shows that the dialog is still usable, once it has refused to calculate without data
// (or calculated with the loaded sample).
enum class Then {
    kSampleInItsPlace,  // data.txt replaced by the sample loads as usual
    kLoadAgain,         // loading again gives the same message (data.txt cannot be replaced)
};

struct FileCase {
    const char* name;
    const wchar_t* workDir;
    std::wstring message;
    DWORD withinMs;  // from the click on the load button to the message
    Hold hold;
    bool big;        // a 200 MB data.txt that the run script made
    Then then = Then::kSampleInItsPlace;
};

const FileCase kFileCases[] = {
    {"an empty file has no number 1", L"file-empty", MsgNumberMissing(1), kAtOnceMs, Hold::kNone,
     false},
    {"200 MB of digits are one number, beyond float range", L"file-digits",
     MsgNumberOutOfRange(1), kReading200MbMs, Hold::kNone, true},
    {"binary: the program's own exe has no number 1", L"file-binary", MsgNumberMissing(1),
     kAtOnceMs, Hold::kNone, false},
    {"binary after 40 numbers: no number 41", L"file-binary-after-40", MsgNumberMissing(41),
     kAtOnceMs, Hold::kNone, false},
    {"NUL bytes before the numbers are no white space", L"file-nul-before", MsgNumberMissing(1),
     kAtOnceMs, Hold::kNone, false},
    {"a NUL byte after number 50 stands where number 51 should", L"file-nul-after-50",
     MsgNumberMissing(51), kAtOnceMs, Hold::kNone, false},
    {"10000 lines of blanks before the numbers are white space", L"file-blank-lines", kMsgLoaded,
     kAtOnceMs, Hold::kNone, false},
    {"data.txt is a folder: cannot be opened", L"file-directory", kMsgCannotOpen, kAtOnceMs,
     Hold::kNone, false},
    // A link into /proc, which Wine cannot remove.
    {"data.txt opens but cannot be read", L"file-read-error", kMsgCannotOpen, kAtOnceMs,
     Hold::kNone, false, Then::kLoadAgain},
    {"held open without sharing by another program: cannot be opened", L"file-held-exclusive",
     kMsgCannotOpen, kAtOnceMs, Hold::kSharingNothing, false},
    {"held open for writing by another program that lets others read: loads",
     L"file-held-sharing-read",
     kMsgLoaded, kAtOnceMs, Hold::kWritingSharingRead, false},
    {"held open for writing by another program that lets nobody read: cannot be opened",
     L"file-held-sharing-write", kMsgCannotOpen, kAtOnceMs, Hold::kWritingSharingWrite, false},
};

ULONGLONG FileSize(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return (ULONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Clicks the load button, checks its message and that it came within the limit; returns how
// long after the click it came.
DWORD TimedLoad(Session& s, const Program& p, const std::wstring& message, DWORD withinMs) {
    p.ClickControl(kLoadButton);
    const DWORD clicked = GetTickCount();
    // Waits well past the limit, so that a slow message is told apart from a missing one.
    DWORD took = 0;
    if (p.WaitForDialog(nullptr, 3 * withinMs)) {
        took = GetTickCount() - clicked;
        s.Expect(took <= withinMs, "the message came " + std::to_string(took) +
                                       " ms after the click, limit " + std::to_string(withinMs));
    }
    s.Require(ExpectMessage(s, p, message), "the load must answer");
    return took;
}

void RequireBigFile(Session& s, const std::wstring& dataFile) {
    s.Require(FileSize(dataFile) >= kBigFileBytes,
              "no 200 MB data.txt: the run script found no room on the disk for it");
}

// The sample in place of data.txt (a file or a folder): loads as usual.
void LoadSampleInItsPlace(Session& s, const Program& p, const std::wstring& dataFile) {
    if (!DeleteFileW(dataFile.c_str())) RemoveDirectoryW(dataFile.c_str());
    s.Require(CopyFileW((s.WorkDir() + L"\\sample.txt").c_str(), dataFile.c_str(), FALSE),
              "putting the sample in place of data.txt");
    LoadData(s, p);
    Calculate25(s, p, true, "after loading the sample in its place");
}

void LoadHostileFile(Session& s, const FileCase& c) {
    const std::wstring dataFile = s.WorkDir() + L"\\data.txt";
    if (c.big) RequireBigFile(s, dataFile);
    HeldFile held(dataFile, c.hold);
    s.Require(!held.Failed(), "holding data.txt open: error " + std::to_string(GetLastError()));

    Program& p = s.Start();
    TimedLoad(s, p, c.message, c.withinMs);
    Calculate25(s, p, c.message == kMsgLoaded, "after loading the hostile file");
    if (c.then == Then::kLoadAgain) {
        LoadData(s, p, c.message);
        return;
    }
    held.Release();
    LoadSampleInItsPlace(s, p, dataFile);
}

// Whatever follows the 87th number is not even read: the sample followed by 200 MB of digits
// loads far faster than the same 200 MB once the sample's bytes are digits too, which make one
// number that must be read to its end.
void OnlyThe87NumbersAreRead(Session& s) {
    const std::wstring dataFile = s.WorkDir() + L"\\data.txt";
    RequireBigFile(s, dataFile);
    Program& p = s.Start();
    const DWORD sampleFirst = TimedLoad(s, p, kMsgLoaded, kAtOnceMs);
    Calculate25(s, p, true, "after loading the sample and 200 MB of digits");

    const ULONGLONG sampleBytes = FileSize(s.WorkDir() + L"\\sample.txt");
    HANDLE file = CreateFileW(dataFile.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    s.Require(file != INVALID_HANDLE_VALUE, "opening data.txt for writing");
    const std::string digits(std::size_t(sampleBytes), '9');
    DWORD written = 0;
    const bool wrote = WriteFile(file, digits.data(), DWORD(digits.size()), &written, nullptr) &&
                       written == digits.size();
    CloseHandle(file);
    s.Require(wrote, "writing digits over the sample's bytes");

    const DWORD allDigits = TimedLoad(s, p, MsgNumberOutOfRange(1), kReading200MbMs);
    s.Expect(4 * sampleFirst < allDigits,
             "loading the sample before 200 MB took " + std::to_string(sampleFirst) +
                 " ms, reading 200 MB of digits " + std::to_string(allDigits) +
                 " ms: the digits after the sample seem to be read too");
    Calculate25(s, p, false, "after loading 200 MB of digits");
    LoadSampleInItsPlace(s, p, dataFile);
}

std::vector<Scenario> FileScenarios() {
    std::vector<Scenario> list;
    for (const FileCase& c : kFileCases)
        list.push_back({std::string("hostile file: ") + c.name, c.workDir,
                        [&c](Session& s) { LoadHostileFile(s, c); }});
    return list;
}

const ScenarioList files{FileScenarios()};
const ScenarioList notRead{{
    {"hostile file: 200 MB after the sample's 87 numbers load far faster than 200 MB of digits",
     L"file-sample-then-digits", OnlyThe87NumbersAreRead},
}};

}  // namespace
