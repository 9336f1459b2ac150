// Load profiles the three ways a Windows user has: "Profil zatížení..." in the dialog's system
// menu, a profile dropped on mevratc.exe in Explorer (alone on a console of its own), and
// mevratc PROFIL.csv typed in cmd. Each writes PROFIL-vysledky.csv and PROFIL-zprava.html
// beside the profile, byte for byte what `mevratc --csv PROFIL.csv --report` writes (the run
// script keeps that as expected-vysledky.csv and expected-zprava.html); the report opens with
// the program the prefix associates with .html, a recorder that notes each document in
// opened.txt beside it.

#include <fstream>
#include <iterator>

#include "steps.h"
#include "tools/driver/screen_pixels.h"
#include "tools/driver/user_input.h"
#include "tools/driver/window_reading.h"

namespace {

// The common Open dialog's file-name field: the edit inside the combo box cmb13 (an extended
// combo box holds a combo box that holds it), or the edit edt1.
constexpr int kFileNameCombo = 0x47C;
constexpr int kFileNameEdit = 0x480;

HWND EditWithin(HWND window) {
    if (ClassOf(window) == L"Edit") return window;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (HWND edit = EditWithin(child)) return edit;
    return nullptr;
}

std::string ReadBytes(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    if (!file) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

HWND FileNameField(HWND openDialog) {
    if (HWND combo = GetDlgItem(openDialog, kFileNameCombo))
        if (HWND edit = EditWithin(combo)) return edit;
    return GetDlgItem(openDialog, kFileNameEdit);
}

// The two files beside the profile (folder\stem.csv) are the expected ones, which the run
// script put in the folder expectedIn.
void ExpectFilesAsMevratcWrites(Session& s, const std::wstring& folder, const std::wstring& stem,
                                const std::wstring& expectedIn) {
    const struct {
        const wchar_t* suffix;
        const wchar_t* expected;
    } files[] = {{L"-vysledky.csv", L"expected-vysledky.csv"}, {L"-zprava.html", L"expected-zprava.html"}};
    for (const auto& f : files) {
        const std::wstring written = folder + L"\\" + stem + f.suffix;
        const std::string got = ReadBytes(written), expected = ReadBytes(expectedIn + L"\\" + f.expected);
        s.Expect(expected.size() > 1000, "the run script wrote " + Utf8(f.expected));
        s.Expect(got == expected, Utf8(written) + " should equal what mevratc --csv --report writes (" +
                                      std::to_string(got.size()) + " bytes, expected " +
                                      std::to_string(expected.size()) + ")");
    }
}

// The recorder standing in for the browser was asked to open exactly the report, once.
void ExpectReportOpened(Session& s, const std::wstring& folder, const std::wstring& report) {
    const std::wstring log = folder + L"\\opened.txt";
    s.Expect(WaitUntil([&] { return Exists(log); }), "the report should be opened through the .html association");
    WaitUntil([&] { return ReadBytes(log).find('\n') != std::string::npos; }, 2000);
    const std::string opened = ReadBytes(log);
    s.Expect(opened == Utf8(report) + "\r\n",
             "opened " + opened + ", expected the report " + Utf8(report) + " once");
}

void ExpectNothingWritten(Session& s, const std::wstring& folder, const std::wstring& stem) {
    for (const wchar_t* suffix : {L"-vysledky.csv", L"-zprava.html"})
        s.Expect(!Exists(folder + L"\\" + stem + suffix), "no " + Utf8(stem + suffix) + " written");
    s.Expect(!Exists(folder + L"\\opened.txt"), "nothing opened");
}

// Chooses "Profil zatížení..." and waits for the Open dialog.
HWND OpenProfileDialog(Session& s, const Program& p) {
    s.Require(p.ChooseSystemMenuItem(kProfileItemFromEnd), "the system menu opens");
    HWND box = p.WaitForDialog();
    s.Require(box != nullptr, "choosing Profil zatizeni... opens a dialog");
    return box;
}

// Types the full path into the Open dialog's file-name field and presses Enter.
void ChooseFile(Session& s, const Program& p, HWND openDialog, const std::wstring& path) {
    HWND field = FileNameField(openDialog);
    s.Require(field != nullptr, "the Open dialog has a file-name field");
    s.Require(WaitUntil([&] { return p.Focus() == field; }), "the file-name field has the focus");
    p.Type(path);
    s.Require(WaitUntil([&] { return WindowText(field) == path; }), "the path typed into the field");
    p.Press(VK_RETURN);
    s.Require(p.WaitForDialogToClose(openDialog), "the Open dialog closes on Enter");
}

void OpenDialogOffersProfiles(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    HWND box = OpenProfileDialog(s, p);
    s.Expect(GetWindow(box, GW_OWNER) == p.Main(), "the Open dialog is owned by the main dialog");
    s.Expect(WaitUntil([&] { return !IsWindowEnabled(p.Main()); }), "the main dialog waits meanwhile");
    // The file-type list, the combo box cmb1, starts with the profiles.
    HWND types = GetDlgItem(box, 0x470);
    s.Expect(types && WindowText(types) == L"Profily zat\u00ed\u017een\u00ed (*.csv;*.txt)",
             "the Open dialog offers \"Profily zatizeni (*.csv;*.txt)\"; shows " +
                 Utf8(types ? WindowText(types) : L"no type list"));
    p.Press(VK_ESCAPE);
    s.Expect(p.WaitForDialogToClose(box), "Escape cancels the Open dialog");
    ExpectNoMessage(s, p, "after cancelling the Open dialog");
    ExpectNothingWritten(s, s.WorkDir() + L"\\profily", L"profil");
    ExpectProgramStaysOpen(s, p, "cancelling the Open dialog");
}

void ProfileFromDialog(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    Calculate25(s, p, true, "before the profile");
    const std::wstring folder = s.WorkDir() + L"\\profily";
    ChooseFile(s, p, OpenProfileDialog(s, p), folder + L"\\profil.csv");
    ExpectReportOpened(s, folder, folder + L"\\profil-zprava.html");
    ExpectNoMessage(s, p, "after a profile computed");
    ExpectFilesAsMevratcWrites(s, folder, L"profil", s.WorkDir());
    ExpectFields(s, p, kSampleAt25, "after the profile (it leaves them alone)");
    // The Open dialog has not moved the working directory, where data.txt is read from.
    LoadData(s, p);
    ExpectProgramStaysOpen(s, p, "a profile");
}

void ProfileWithoutCharacteristic(Session& s) {
    Program& p = s.Start();
    s.Require(p.ChooseSystemMenuItem(kProfileItemFromEnd), "the system menu opens");
    ExpectMessage(s, p, kMsgNoData);
    ExpectNoMessage(s, p, "after the refusal: no Open dialog");
    ExpectNothingWritten(s, s.WorkDir() + L"\\profily", L"profil");
}

void BadProfileFromDialog(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    ChooseFile(s, p, OpenProfileDialog(s, p), s.WorkDir() + L"\\spatny.csv");
    ExpectMessage(s, p, L"radek 8, sloupec 1: neni datum a cas jako v prvnich radcich (d.m.rrrr h:mm)");
    ExpectNothingWritten(s, s.WorkDir(), L"spatny");
    ExpectProgramStaysOpen(s, p, "a profile that cannot be read");
}

// vymenik.txt beside the data.txt the dialog loaded: the rows and the report gain the heat.
void ProfileWithExchangerFromDialog(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    const std::wstring folder = s.WorkDir() + L"\\profily";
    ChooseFile(s, p, OpenProfileDialog(s, p), folder + L"\\profil.csv");
    ExpectReportOpened(s, folder, folder + L"\\profil-zprava.html");
    ExpectNoMessage(s, p, "after a profile computed with an exchanger");
    ExpectFilesAsMevratcWrites(s, folder, L"profil", s.WorkDir());
    s.Expect(ReadBytes(folder + L"\\profil-vysledky.csv").find(";Teplo do vody [kW];") != std::string::npos,
             "the rows have the heat's columns");
    s.Expect(ReadBytes(folder + L"\\profil-zprava.html").find("<section id=\"heat\">") != std::string::npos,
             "the report has the section Teplo do vody");
    ExpectProgramStaysOpen(s, p, "a profile with an exchanger");
}

void BadExchangerFromDialog(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    ChooseFile(s, p, OpenProfileDialog(s, p), s.WorkDir() + L"\\profily\\profil.csv");
    ExpectMessage(s, p, L"vymenik.txt, radek 6: cp_vody = 43 je mimo rozsah 3 az 4.3 kJ/(kg.K)");
    ExpectNothingWritten(s, s.WorkDir() + L"\\profily", L"profil");
    ExpectProgramStaysOpen(s, p, "an exchanger file that is refused");
}

// mevratc.exe as Explorer starts it for a profile dropped on it: a console of its own, the
// profile's full path as the only argument, a working directory without data.txt: the
// characteristic beside the program serves.
void DroppedOnMevratc(Session& s) {
    const std::wstring folder = s.WorkDir() + L"\\profily";
    Program& p = s.StartConsoleProgram(s.WorkDir() + L"\\program\\mevratc.exe",
                                       L"\"" + folder + L"\\profil.csv\"", CREATE_NEW_CONSOLE);
    s.Require(p.HasExited(10000), "mevratc ends by itself");
    s.ExpectEqual(p.ExitCode(), DWORD(1), "exit status (the sample has hours out of range)");
    ExpectReportOpened(s, folder, folder + L"\\profil-zprava.html");
    ExpectFilesAsMevratcWrites(s, folder, L"profil", s.WorkDir());
    s.Expect(p.NoDialogOpen(), "no message box after a profile computed");
}

void BadProfileDroppedOnMevratc(Session& s) {
    Program& p = s.StartConsoleProgram(s.Mevratc(), L"\"" + s.WorkDir() + L"\\spatny.csv\"",
                                       CREATE_NEW_CONSOLE);
    HWND box = p.WaitForDialog();
    s.Require(box != nullptr, "a message box shows the failure");
    const MessageBoxView view = ReadMessageBox(box);
    s.ExpectText(view.text,
                 L"charakteristika: data.txt (pracovni adresar)\n"
                 L"radek 8, sloupec 1: neni datum a cas jako v prvnich radcich (d.m.rrrr h:mm)",
                 "message text");
    s.ExpectText(view.caption, L"mevratc", "message caption");
    s.Expect(view.buttons.size() == 1 && view.okButton, "one button, OK");
    s.Expect(!p.HasExited(300), "mevratc waits until the message is read");
    // The box has no owner of the program's (the new console may lie over it): it is brought
    // to the front itself, as the user's click on it would, before its icon is looked at.
    SetForegroundWindow(box);
    s.Expect(WaitUntil([&] { return GetForegroundWindow() == box; }), "the message box comes to the front");
    s.Expect(view.icon && WaitUntil([&] {
                 return StandardIconAt(ScreenRect(view.icon)) == IDI_EXCLAMATION;
             }, kWaitMs),
             "the exclamation icon");
    if (view.okButton) SendClick(CentreOf(ScreenRect(view.okButton)));
    s.Require(p.HasExited(kWaitMs), "mevratc ends once the message is closed");
    s.ExpectEqual(p.ExitCode(), DWORD(2), "exit status");
    ExpectNothingWritten(s, s.WorkDir(), L"spatny");
}

// Typed in cmd, mevratc shares cmd's console: it prints the summary and the files' names and
// opens nothing.
void TypedInCmd(Session& s) {
    Program& p = s.StartConsoleProgram(L"C:\\windows\\system32\\cmd.exe",
                                       L"/c \"\"" + s.Mevratc() + L"\" profily\\profil.csv > out.txt 2>&1\"",
                                       CREATE_NEW_CONSOLE);
    s.Require(p.HasExited(10000), "cmd ends");
    const std::string out = ReadBytes(s.WorkDir() + L"\\out.txt");
    for (const char* line : {"mevratc: charakteristika: data.txt (pracovni adresar)\n",
                             "mevratc: radku 8760, mimo rozsah 48, chybi 3,",
                             "mevratc: vysledky: profily\\profil-vysledky.csv\n",
                             "mevratc: zprava: profily\\profil-zprava.html\n"})
        s.Expect(out.find(line) != std::string::npos,
                 "cmd shows \"" + std::string(line) + "\"; it shows:\n" + out);
    ExpectFilesAsMevratcWrites(s, s.WorkDir() + L"\\profily", L"profil", s.WorkDir());
    Sleep(500);  // an opened report would have been recorded by now
    s.Expect(!Exists(s.WorkDir() + L"\\profily\\opened.txt"), "nothing opened from cmd");
}

const ScenarioList scenarios{{
    {"profile: the Open dialog offers profiles; Escape writes nothing", L"profile-cancel",
     OpenDialogOffersProfiles},
    {"profile: from the dialog, both files as mevratc writes them, the report opened",
     L"profile-dialog", ProfileFromDialog},
    {"profile: from the dialog without a characteristic, Nemam vstupni data.", L"profile-no-data",
     ProfileWithoutCharacteristic},
    {"profile: from the dialog, a bad row named in a message, nothing written", L"profile-bad-row",
     BadProfileFromDialog},
    {"profile: dropped on mevratc.exe, both files, the report opened, data.txt beside the program",
     L"explorer", DroppedOnMevratc},
    {"profile: dropped on mevratc.exe, a bad row in a message box, status 2", L"profile-bad-dropped",
     BadProfileDroppedOnMevratc},
    {"profile: mevratc PROFIL.csv in cmd prints where the files are and opens nothing",
     L"profile-cmd", TypedInCmd},
    {"profile: from the dialog with vymenik.txt beside data.txt, the heat in both files",
     L"profile-heat", ProfileWithExchangerFromDialog},
    {"profile: from the dialog, a bad vymenik.txt named in a message, nothing written",
     L"profile-heat-bad", BadExchangerFromDialog},
}};

}  // namespace
