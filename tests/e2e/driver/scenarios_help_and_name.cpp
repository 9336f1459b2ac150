// The application's name in message boxes, and F1.

#include "steps.h"
#include "window_reading.h"

namespace {

// The working directory holds a copy of the program named turbina.exe and the sample data.
void RenamedCopy(Session& s) {
    Program& p = s.StartCopy(L"turbina.exe");
    s.ExpectText(p.ExeBaseName(), L"turbina", "the copy's base name");
    s.ExpectText(WindowText(p.Main()), L"mevrat", "main dialog caption (from its template)");
    // Every message below checks its caption against the copy's base name.
    LoadData(s, p);
    s.Require(p.ReplaceText(kPowerField, L"x"), "typing x");
    p.ClickControl(kCalculateButton);
    ExpectMessage(s, p, kMsgNotANumber);
    ExpectMessage(s, p, kMsgOutOfRange);
}

void RenamedCopyWithoutData(Session& s) {
    Program& p = s.StartCopy(L"turbina.exe");
    LoadData(s, p, kMsgCannotOpen);
    p.ClickControl(kCalculateButton);
    ExpectMessage(s, p, kMsgNoData);
}

const ScenarioList scenarios{{
    {"name: a renamed copy names itself in its messages", L"renamed", RenamedCopy},
    {"name: a renamed copy without data names itself too", L"renamed-without-data",
     RenamedCopyWithoutData},
}};

}  // namespace
