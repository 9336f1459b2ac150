// Loading the characteristic and calculating operating points, as a user clicks through them.
//
// Expected field texts come from an independent reference computation over the sample
// characteristic (data/data.txt), done in single precision stored / double precision computed
// and printed with "%.6g": real power = P x 0.965 - 2.65, linear interpolation on the
// converted power points, flue-gas energy = (T + 273.15) x M x 0.5107.

#include "steps.h"
#include "tools/driver/window_reading.h"

namespace {

void TypicalUse(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    ExpectFields(s, p, kAllZero, "after loading (the load does not touch them)");
    Calculate25(s, p, true, "after loading");
    p.ClickControl(kExitButton);
    ExpectProgramEnds(s, p, "Konec");
}

struct CalculationCase {
    const char* name;
    const wchar_t* typed;
    const wchar_t* message;  // nullptr: none
    FieldTexts shown;
};

// Only the first 31 characters of a field are read, so what follows 29 trailing blanks is
// never seen.
const std::wstring kTextLongerThanRead = L"25" + std::wstring(29, L' ') + L"x";

// The out-of-range cases keep the real power and zero the other three results.
const CalculationCase kCalculations[] = {
    {"30 kW, the last raw point: real power 26.3", L"30", nullptr,
     {L"30", L"275", L"0.31", L"26.3", L"86.7815"}},
    {"2 kW, the first raw point, is in range", L"2", nullptr,
     {L"2", L"177.7", L"0.1101", L"-0.72", L"25.3504"}},
    {"7.50 kW shows as 7.5, mid-segment", L"7.50", nullptr,
     {L"7.5", L"209.55", L"0.1681", L"4.5875", L"41.4392"}},
    {"12.3 kW, mid-segment", L"12.3", nullptr, {L"12.3", L"228.69", L"0.2066", L"9.2195", L"52.9495"}},
    {"29.99 kW, just below the last point", L"29.99", nullptr,
     {L"29.99", L"274.969", L"0.309939", L"26.2903", L"86.7595"}},
    {"2.5d1 with a d exponent reads as 25", L"2.5d1", nullptr, kSampleAt25},
    {"blanks around 25 are allowed", L"  25  ", nullptr, kSampleAt25},
    {"text after the first 31 characters is not read", kTextLongerThanRead.c_str(), nullptr, kSampleAt25},
    {"1 kW is out of range", L"1", kMsgOutOfRange, {L"1", L"0", L"0", L"-1.685", L"0"}},
    {"1.99 kW, just below the first point, is out of range", L"1.99", kMsgOutOfRange,
     {L"1.99", L"0", L"0", L"-0.72965", L"0"}},
    {"0 kW is out of range at -2.65", L"0", kMsgOutOfRange, {L"0", L"0", L"0", L"-2.65", L"0"}},
    {"1e6 kW shows a three-digit exponent", L"1e6", kMsgOutOfRange,
     {L"1e+006", L"0", L"0", L"964997", L"0"}},
};

void Calculate(Session& s, const CalculationCase& c) {
    Program& p = s.Start();
    LoadData(s, p);
    s.Require(p.ReplaceText(kPowerField, c.typed), "typing into the power field");
    p.ClickControl(kCalculateButton);
    if (c.message)
        ExpectMessage(s, p, c.message);
    else
        ExpectNoMessage(s, p, "for an in-range power");
    ExpectFields(s, p, c.shown, "after calculating");
}

std::vector<Scenario> CalculationScenarios() {
    std::vector<Scenario> list;
    for (const CalculationCase& c : kCalculations)
        list.push_back({std::string("calculate: ") + c.name, L"sample",
                        [&c](Session& s) { Calculate(s, c); }});
    return list;
}

void InRangeAfterOutOfRange(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    CalculateFor(s, p, L"1");
    ExpectMessage(s, p, kMsgOutOfRange);
    Calculate25(s, p, true, "after an out-of-range calculation");
}

void CalculateBeforeLoad(Session& s) {
    Program& p = s.Start();
    Calculate25(s, p, false, "before loading");
    ExpectFields(s, p, kNoResultsAt25, "after calculating without data");
}

void MissingDataFile(Session& s) {
    Program& p = s.Start();
    LoadData(s, p, kMsgCannotOpen);
    Calculate25(s, p, false, "after a failed load");
    ExpectFields(s, p, kNoResultsAt25, "after a failed load");
}

void ShortDataFile(Session& s) {
    Program& p = s.Start();
    LoadData(s, p, MsgNumberMissing(87));
    Calculate25(s, p, false, "after a refused data file");
    ExpectFields(s, p, kNoResultsAt25, "after a refused data file");
}

// A load that cannot open the file takes back an earlier successful one.
void FailedLoadAfterGoodOne(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    s.Require(DeleteFileW((s.WorkDir() + L"\\data.txt").c_str()), "removing data.txt");
    LoadData(s, p, kMsgCannotOpen);
    Calculate25(s, p, false, "after the failed load");
}

void LoadTwice(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    LoadData(s, p);
    Calculate25(s, p, true, "after loading twice");
}

const ScenarioList typical{{
    {"typical use: load, 25 kW, Konec", L"sample", TypicalUse},
}};
const ScenarioList calculations{CalculationScenarios()};
const ScenarioList others{{
    {"calculate: in range after out of range replaces the zeros", L"sample", InRangeAfterOutOfRange},
    {"calculate before loading: no data, fields unchanged", L"sample", CalculateBeforeLoad},
    {"load: loading twice changes nothing", L"sample", LoadTwice},
    {"load: no data.txt", L"missing", MissingDataFile},
    {"load: data.txt with 86 numbers is refused", L"short", ShortDataFile},
    {"load: a failed open after a good load clears the data", L"sample-then-removed",
     FailedLoadAfterGoodOne},
}};

}  // namespace
