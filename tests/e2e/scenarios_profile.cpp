// Load profiles the three ways a Windows user has: "Profil zatížení..." in the dialog's system
// menu, a profile dropped on mevratc.exe in Explorer (alone on a console of its own), and
// mevratc PROFIL.csv typed in cmd. Each writes PROFIL-vysledky.csv and PROFIL-zprava.html
// beside the profile, byte for byte what `mevratc --csv PROFIL.csv --report` writes (the run
// script keeps that as expected-vysledky.csv and expected-zprava.html); the report opens with
// the program the prefix associates with .html, a recorder that notes each document in
// opened.txt beside it; without that association a box names both files.

#include <fstream>
#include <iterator>
#include <vector>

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

std::wstring Wide(const std::string& utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), &text[0], length);
    return text;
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

// The profile job's texts, as the user reads them.
const wchar_t kMsgLoadFirst[] =
    L"Charakteristika nen\u00ed na\u010dtena: nejd\u0159\u00edve ji na\u010dt\u011bte "
    L"tla\u010d\u00edtkem \"Nacti data z disku\" (data.txt v pracovn\u00edm adres\u00e1\u0159i).";
const wchar_t kMsgNoDataRow[] = L"v profilu neni zadny radek s daty (cas a vykon, nebo vykon na radek)";

// While it lives, the prefix associates no program with .html (as a Windows without a
// browser set for it); then the association is as it was.
class WithoutHtmlAssociation {
public:
    WithoutHtmlAssociation() {
        for (Saved& key : keys_) {
            if (RegOpenKeyExW(key.root, L"Software\\Classes\\.html", 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                              &key.handle) != ERROR_SUCCESS) {
                key.handle = nullptr;
                continue;
            }
            wchar_t value[256] = L"";
            DWORD size = sizeof value - sizeof(wchar_t);
            key.had = RegQueryValueExW(key.handle, nullptr, nullptr, nullptr,
                                       reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS;
            key.value = value;
            RegDeleteValueW(key.handle, nullptr);
        }
    }
    ~WithoutHtmlAssociation() {
        for (Saved& key : keys_) {
            if (!key.handle) continue;
            if (key.had)
                RegSetValueExW(key.handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(key.value.c_str()),
                               DWORD((key.value.size() + 1) * sizeof(wchar_t)));
            RegCloseKey(key.handle);
        }
    }
    WithoutHtmlAssociation(const WithoutHtmlAssociation&) = delete;
    WithoutHtmlAssociation& operator=(const WithoutHtmlAssociation&) = delete;

private:
    struct Saved {
        HKEY root;
        HKEY handle = nullptr;
        bool had = false;
        std::wstring value;
    };
    Saved keys_[2] = {{HKEY_CURRENT_USER, nullptr, false, {}}, {HKEY_LOCAL_MACHINE, nullptr, false, {}}};
};

// An item of a combo box or a list box in another process (the system marshals its text), by
// the box's messages for its length and its text (CB_ERR and LB_ERR are one value).
std::wstring BoxItem(HWND box, int index, UINT getLength, UINT getText) {
    const LRESULT length = SendMessageW(box, getLength, WPARAM(index), 0);
    if (length == LB_ERR) return L"<no item " + std::to_wstring(index) + L">";
    std::wstring text(std::size_t(length) + 1, L'\0');
    SendMessageW(box, getText, WPARAM(index), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(std::size_t(length));
    return text;
}

std::wstring ComboItem(HWND combo, int index) { return BoxItem(combo, index, CB_GETLBTEXTLEN, CB_GETLBTEXT); }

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
    s.ExpectText(WindowText(box), L"Profil zat\u00ed\u017een\u00ed", "the Open dialog's title");
    // The file-type list, the combo box cmb1: the profiles, shown first, then every file.
    HWND types = GetDlgItem(box, 0x470);
    s.Require(types != nullptr, "the Open dialog has a list of file types");
    s.ExpectText(WindowText(types), L"Profily (*.csv;*.txt)", "the file type shown");
    s.ExpectEqual(SendMessageW(types, CB_GETCOUNT, 0, 0), LRESULT(2), "file types");
    s.ExpectText(ComboItem(types, 0), L"Profily (*.csv;*.txt)", "the first file type");
    s.ExpectText(ComboItem(types, 1), L"V\u0161echny soubory (*.*)", "the second file type");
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
    ExpectMessage(s, p, kMsgLoadFirst);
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

// Files the *.txt and *.* filters offer in which no profile can be read: the characteristic
// itself (named as the user types it: the Open dialog starts in the working directory), a note
// and a header without rows. Each is refused with the reading's message; nothing is written.
void NoProfileInTheFile(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    const struct {
        const wchar_t* typed;
        const wchar_t* stem;
    } files[] = {{L"data.txt", L"data"}, {L"poznamka.txt", L"poznamka"}, {L"hlavicka.csv", L"hlavicka"}};
    for (const auto& f : files) {
        ChooseFile(s, p, OpenProfileDialog(s, p), f.typed);
        ExpectMessage(s, p, kMsgNoDataRow);
        ExpectNothingWritten(s, s.WorkDir(), f.stem);
    }
    Calculate25(s, p, true, "after the refusals (the characteristic is still loaded)");
    ExpectProgramStaysOpen(s, p, "files that hold no profile");
}

// Without a program for .html the report cannot open: the box says what the job did, where both
// files are, and that they are written.
void ReportCannotBeOpened(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    const std::wstring folder = s.WorkDir() + L"\\profily";
    const std::wstring rows = folder + L"\\profil-vysledky.csv", report = folder + L"\\profil-zprava.html";
    std::wstring expected;
    const std::string summary = ReadBytes(s.WorkDir() + L"\\expected-souhrn.txt");
    s.Require(summary.find("mevratc: radku 8760,") != std::string::npos, "the run script wrote the summary");
    for (std::size_t start = 0; start < summary.size();) {
        const std::size_t end = summary.find('\n', start);
        expected += Wide(summary.substr(start + 9, end - start - 9)) + L"\n";  // without "mevratc: "
        start = end + 1;
    }
    expected += L"vysledky: " + rows + L"\nzprava: " + report + L"\nzpravu nelze otevrit: " + report +
                L" (vysledky i zprava jsou zapsany)";
    {
        WithoutHtmlAssociation noBrowser;
        ChooseFile(s, p, OpenProfileDialog(s, p), folder + L"\\profil.csv");
        ExpectMessage(s, p, expected);
    }
    ExpectFilesAsMevratcWrites(s, folder, L"profil", s.WorkDir());
    s.Expect(!Exists(folder + L"\\opened.txt"), "nothing opened");
    ExpectProgramStaysOpen(s, p, "a report that cannot be opened");
}

// The Open dialog starts where the last profile was chosen: the profile's name alone finds it
// the second time.
void OpenDialogStartsWhereTheLastProfileWas(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    const std::wstring folder = s.WorkDir() + L"\\profily", report = folder + L"\\profil-zprava.html";
    ChooseFile(s, p, OpenProfileDialog(s, p), folder + L"\\profil.csv");
    ExpectReportOpened(s, folder, report);
    ExpectNoMessage(s, p, "after the first profile");
    // The report's program took the front: the user clicks the dialog's caption to come back.
    const RECT frame = ScreenRect(p.Main());
    SendClick({(frame.left + frame.right) / 2, frame.top + GetSystemMetrics(SM_CYFRAME) +
                                                   GetSystemMetrics(SM_CYCAPTION) / 2});
    s.Require(WaitUntil([&] { return GetForegroundWindow() == p.Main(); }), "the dialog comes to the front");
    ChooseFile(s, p, OpenProfileDialog(s, p), L"profil.csv");
    const std::wstring log = folder + L"\\opened.txt";
    s.Expect(WaitUntil([&] { return ReadBytes(log) == Utf8(report + L"\r\n" + report + L"\r\n"); }),
             "the report opened again from the profile's folder; opened.txt: " + ReadBytes(log));
    ExpectNoMessage(s, p, "after the profile chosen by its name");
    ExpectNothingWritten(s, s.WorkDir(), L"profil");
    ExpectFilesAsMevratcWrites(s, folder, L"profil", s.WorkDir());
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

// A narrow export, as the run script writes it (Windows-1250, as Czech Excel saves it): under
// each of six hours a row of "Jalový" (7,5 kW) and one of "Činný" (12,5 and 25 kW by turns).
const wchar_t kNarrowNames[][8] = {L"Jalov\u00fd", L"\u010cinn\u00fd"};

// The results file of the narrow export for the name chosen (0 or 1): every line as it was,
// the chosen name's rows with their results, the other's without.
std::string NarrowResults(int chosen) {
    std::string rows = "Veli\xe8ina;Datum a \xe8" "as;Hodnota [kW];Realny el. vykon [kW];V\xfdstupn\xed teplota "
                       "[st. C];Hmotnostn\xed tok [kg/s];Energie ve spalinach [kW];Mimo rozsah\r\n";
    for (int hour = 0; hour < 6; ++hour) {
        const std::string time = ";1.1.2025 " + std::to_string(hour) + ":00;";
        rows += "Jalov\xfd" + time + "7,5" + (chosen == 0 ? ";4,5875;209,55;0,1681;41,4392;0" : "") + "\r\n";
        rows += "\xc8inn\xfd" + time + (hour % 2 ? "25" : "12,5");
        if (chosen == 1) rows += hour % 2 ? ";21,475;261,1;0,281;76,6684;0" : ";9,4125;229,35;0,208;53,3784;0";
        rows += "\r\n";
    }
    return rows;
}

std::wstring ListItem(HWND list, int index) { return BoxItem(list, index, LB_GETTEXTLEN, LB_GETTEXT); }

// The middle of a list box item's line on the screen.
POINT ItemPoint(HWND list, int index) {
    RECT client;
    GetClientRect(list, &client);
    const int height = int(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    POINT point{client.left + 20, client.top + height * index + height / 2};
    ClientToScreen(list, &point);
    return point;
}

// Chooses the narrow export in the Open dialog; the chooser of its names appears over the
// main dialog, with the names in the file's order, nothing chosen and OK unavailable.
HWND OpenNarrowExport(Session& s, const Program& p, const std::wstring& folder) {
    ChooseFile(s, p, OpenProfileDialog(s, p), folder + L"\\vyroba.csv");
    HWND box = p.WaitForDialog();
    s.Require(box != nullptr, "a narrow export opens the chooser of its names");
    s.ExpectText(WindowText(box), L"Profil zat\u00ed\u017een\u00ed", "the chooser's caption");
    s.Expect(GetWindow(box, GW_OWNER) == p.Main(), "the chooser is owned by the main dialog");
    s.Expect(WaitUntil([&] { return !IsWindowEnabled(p.Main()); }), "the main dialog waits meanwhile");
    const std::vector<HWND> labels = VisibleChildren(box, L"Static");
    s.Expect(labels.size() == 1, "one text in the chooser");
    if (!labels.empty())
        s.ExpectText(WindowText(labels[0]),
                     L"Profil obsahuje n\u011bkolik veli\u010din pod sebou. Vyberte, kterou spo\u010d\u00edtat:",
                     "the chooser's text");
    HWND list = GetDlgItem(box, IDC_TAG_NAMES);
    s.Require(list != nullptr, "the chooser has a list of names");
    s.ExpectEqual(SendMessageW(list, LB_GETCOUNT, 0, 0), LRESULT(2), "names in the list");
    for (int i = 0; i < 2; ++i) s.ExpectText(ListItem(list, i), kNarrowNames[i], "name " + std::to_string(i + 1));
    s.ExpectEqual(SendMessageW(list, LB_GETCURSEL, 0, 0), LRESULT(LB_ERR), "the name chosen at first");
    s.Expect(WaitUntil([&] { return p.Focus() == list; }), "the list has the focus");
    s.ExpectText(WindowText(GetDlgItem(box, IDOK)), L"OK", "the first button");
    s.ExpectText(WindowText(GetDlgItem(box, IDCANCEL)), L"Storno", "the second button");
    s.Expect(!IsWindowEnabled(GetDlgItem(box, IDOK)), "OK unavailable before a name is chosen");
    return box;
}

// What the chosen name's job wrote: the report opened, the rows of that name computed.
void ExpectNarrowFiles(Session& s, const Program& p, const std::wstring& folder, int chosen) {
    ExpectReportOpened(s, folder, folder + L"\\vyroba-zprava.html");
    ExpectNoMessage(s, p, "after the narrow export computed");
    const std::string rows = ReadBytes(folder + L"\\vyroba-vysledky.csv");
    s.Expect(rows == NarrowResults(chosen), "the results file holds the rows of " + Utf8(kNarrowNames[chosen]) +
                                                " with their results; it holds:\n" + rows);
    const std::string report = ReadBytes(folder + L"\\vyroba-zprava.html");
    s.Expect(report.find("jen \xc5\x99\xc3\xa1" "dky &quot;" + Utf8(kNarrowNames[chosen]) + "&quot;") != std::string::npos,
             "the report names the rows read");
    s.Expect(report.find("<th>Program</th><td>mevrat ") != std::string::npos, "the report names the dialog");
}

// Chosen with a click, confirmed with OK; Enter or a double click below the names, before any
// name is chosen, does nothing.
void NarrowExportChosenWithOk(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    const std::wstring folder = s.WorkDir() + L"\\profily";
    HWND box = OpenNarrowExport(s, p, folder);
    HWND list = GetDlgItem(box, IDC_TAG_NAMES), ok = GetDlgItem(box, IDOK);
    p.Press(VK_RETURN);
    p.Settle();
    s.Expect(IsWindow(box) && IsWindowVisible(box), "Enter without a name chosen leaves the chooser open");
    const POINT below = ItemPoint(list, 3);
    SendClick(below);
    SendClick(below);
    p.Settle();
    s.Expect(IsWindow(box) && IsWindowVisible(box), "a double click below the names leaves the chooser open");
    s.ExpectEqual(SendMessageW(list, LB_GETCURSEL, 0, 0), LRESULT(LB_ERR), "the name chosen by it");
    ExpectNothingWritten(s, folder, L"vyroba");
    SendClick(ItemPoint(list, 1));
    s.Expect(WaitUntil([&] { return SendMessageW(list, LB_GETCURSEL, 0, 0) == 1; }), "a click chooses the name");
    s.Expect(WaitUntil([&] { return IsWindowEnabled(ok) != FALSE; }), "OK available once a name is chosen");
    SendClick(CentreOf(ScreenRect(ok)));
    s.Require(p.WaitForDialogToClose(box), "OK closes the chooser");
    ExpectNarrowFiles(s, p, folder, 1);
    ExpectProgramStaysOpen(s, p, "a narrow export computed");
}

// A double click on a name is OK.
void NarrowExportChosenWithDoubleClick(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    const std::wstring folder = s.WorkDir() + L"\\profily";
    HWND box = OpenNarrowExport(s, p, folder);
    const POINT name = ItemPoint(GetDlgItem(box, IDC_TAG_NAMES), 0);
    SendClick(name);
    SendClick(name);
    s.Require(p.WaitForDialogToClose(box), "a double click on a name closes the chooser");
    ExpectNarrowFiles(s, p, folder, 0);
}

// Storno: nothing written, nothing more said.
void NarrowExportCancelled(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    const std::wstring folder = s.WorkDir() + L"\\profily";
    HWND box = OpenNarrowExport(s, p, folder);
    HWND list = GetDlgItem(box, IDC_TAG_NAMES);
    SendClick(ItemPoint(list, 1));
    s.Expect(WaitUntil([&] { return SendMessageW(list, LB_GETCURSEL, 0, 0) == 1; }), "a click chooses the name");
    SendClick(CentreOf(ScreenRect(GetDlgItem(box, IDCANCEL))));
    s.Require(p.WaitForDialogToClose(box), "Storno closes the chooser");
    ExpectNoMessage(s, p, "after the chooser cancelled");
    ExpectNothingWritten(s, folder, L"vyroba");
    std::wstring files;
    WIN32_FIND_DATAW found;
    const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
    for (bool more = find != INVALID_HANDLE_VALUE; more; more = FindNextFileW(find, &found))
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) files += found.cFileName + std::wstring(L" ");
    if (find != INVALID_HANDLE_VALUE) FindClose(find);
    s.ExpectText(files, L"vyroba.csv ", "the files in the profile's folder (no temporary file left)");
    Calculate25(s, p, true, "after the chooser cancelled");
    ExpectProgramStaysOpen(s, p, "the chooser cancelled");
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
    {"profile: from the dialog without a characteristic, how to load it", L"profile-no-data",
     ProfileWithoutCharacteristic},
    {"profile: from the dialog, data.txt, a note and a header alone refused, nothing written",
     L"profile-no-rows", NoProfileInTheFile},
    {"profile: from the dialog, no program for .html: a box names both written files",
     L"profile-not-opened", ReportCannotBeOpened},
    {"profile: from the dialog, the Open dialog starts where the last profile was",
     L"profile-folder", OpenDialogStartsWhereTheLastProfileWas},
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
    {"profile: from the dialog, a narrow export: its names offered, one chosen with OK, its rows computed",
     L"profile-narrow-ok", NarrowExportChosenWithOk},
    {"profile: from the dialog, a narrow export: a double click on a name computes its rows",
     L"profile-narrow-double", NarrowExportChosenWithDoubleClick},
    {"profile: from the dialog, a narrow export: Storno writes nothing and says nothing",
     L"profile-narrow-cancel", NarrowExportCancelled},
}};

}  // namespace
