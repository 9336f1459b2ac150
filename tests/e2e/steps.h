#pragma once
// Steps and checks that many scenarios share: the program's controls by name, its messages,
// the way every message box must look.

#include <array>
#include <string>

#include "app/resource.h"
#include "harness.h"
#include "tools/driver/program.h"

enum ControlId {
    kPowerField = IDC_POWER,
    kExhaustTempField = IDC_EXHAUST_TEMP,
    kMassFlowField = IDC_MASS_FLOW,
    kRealPowerField = IDC_REAL_POWER,
    kFlueGasEnergyField = IDC_FLUE_GAS_ENERGY,
    kLoadButton = IDC_LOAD_DATA,
    kCalculateButton = IDC_CALCULATE,
    kExitButton = IDOK,
};

// The five fields in the order of the dialog's data exchange.
constexpr std::array<int, 5> kFields = {kPowerField, kExhaustTempField, kMassFlowField,
                                         kRealPowerField, kFlueGasEnergyField};
constexpr std::array<int, 4> kResultFields = {kExhaustTempField, kMassFlowField, kRealPowerField,
                                               kFlueGasEnergyField};
std::string FieldName(int controlId);

// The texts that the user reads, as documented for the program.
extern const wchar_t kMsgLoaded[];
extern const wchar_t kMsgCannotOpen[];
extern const wchar_t kMsgNoData[];
extern const wchar_t kMsgOutOfRange[];
extern const wchar_t kMsgNotANumber[];
extern const wchar_t kMsgHelpFailed[];
std::wstring MsgNumberMissing(int number);

// Texts of the five fields, in the order of kFields.
using FieldTexts = std::array<std::wstring, 5>;
FieldTexts ReadFields(const Program& program);
void ExpectFields(Session& s, const Program& program, const FieldTexts& expected,
                  const std::string& when);

// The fields as the dialog starts.
inline const FieldTexts kAllZero = {L"0", L"0", L"0", L"0", L"0"};
// The typical use: 25 kW on the sample characteristic (data/data.txt) gives this operating
// point; without data, 25 kW leaves the results at zero. Inline, so that tables in the
// scenarios' files may copy them while they are initialised.
inline const FieldTexts kSampleAt25 = {L"25", L"261.1", L"0.281", L"21.475", L"76.6684"};
inline const FieldTexts kNoResultsAt25 = {L"25", L"0", L"0", L"0", L"0"};

enum class Dismiss { kClickOk, kEnter, kEscape };

// Waits for a message box over the dialog from (default: the main one), checks its text and
// that it looks as every message of the program must (caption = the executable's base name,
// exclamation icon, one OK button, focus on OK, owned by from, which waits meanwhile), and
// dismisses it. Returns false when none appeared.
bool ExpectMessage(Session& s, const Program& program, const std::wstring& text,
                   Dismiss dismiss = Dismiss::kClickOk, HWND from = nullptr);
void ExpectNoMessage(Session& s, const Program& program, const std::string& when);

// After "Please enter a number." the focus is back in the power field and all of its text,
// which is `text`, selected.
void ExpectRejectedFieldSelected(Session& s, const Program& p, const std::wstring& text);

// Types the power over the power field's text and clicks "Výpocet".
void CalculateFor(Session& s, const Program& program, const std::wstring& power);
// Calculates 25 kW. With the sample loaded: no message and kSampleAt25; without data: the
// refusal, and the fields as they were.
void Calculate25(Session& s, const Program& program, bool sampleLoaded, const std::string& when);

// Clicks the load button and answers its message.
void LoadData(Session& s, const Program& program, const std::wstring& expectedMessage = kMsgLoaded);

// The program's items at the end of the system menu, as ChooseSystemMenuItem counts them.
constexpr int kAboutItemFromEnd = 1;
constexpr int kProfileItemFromEnd = 0;

// Chooses "&About mevrat..." in the system menu with the keyboard; returns the About box.
HWND OpenAboutBox(Session& s, const Program& program);

// Clicks the close button in the caption of a window of the program.
void ClickCloseBox(const Program& program, HWND window);

void ExpectProgramEnds(Session& s, const Program& program, const std::string& how);
void ExpectProgramStaysOpen(Session& s, const Program& program, const std::string& after);
