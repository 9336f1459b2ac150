// Texts in the power field that nobody meant to enter: longer than the edit control takes,
// control characters, letters and digits outside ASCII, several lines pasted at once. Typed
// with the keyboard or pasted with Ctrl+V from the clipboard; what the field then holds is read
// back, and the program must treat exactly that text by the field rules: of its first 31
// characters, blanks and tabs around a number in the C locale's syntax. Accepted, the text is
// calculated with (the sample loaded); rejected, "Please enter a number." and the focus goes
// back to the field with all of its text selected.
//
// Expected results of accepted texts: the reference computation of
// scenarios_load_and_calculate.cpp for 25 kW; for 2.555...5e30 (31 digits) real power
// 2.55556e30 x 0.965 - 2.65, printed with "%.6g".

#include "steps.h"
#include "tools/driver/user_input.h"
#include "tools/driver/window_reading.h"

namespace {

struct Outcome {
    bool accepted;
    const wchar_t* message;  // after an accepted text; nullptr: none
    FieldTexts shown;        // after an accepted text
};
const Outcome kReads25{true, nullptr, kSampleAt25};
const Outcome kRejected{false, nullptr, {}};

enum class Entry {
    kTyped,   // characters typed; U+0001..U+001A as Ctrl with the letter, A for 1, B for 2...
    kPasted,  // put on the clipboard, then Ctrl+V
};

void Enter(const Program& p, Entry entry, const std::wstring& text) {
    if (entry == Entry::kPasted) {
        p.PressWith(VK_CONTROL, 'V');
        return;
    }
    for (wchar_t ch : text) {
        if (ch >= 1 && ch <= 26)
            p.PressWith(VK_CONTROL, WORD('A' + ch - 1));
        else
            p.Type(std::wstring(1, ch));
    }
}

// Types or pastes into the emptied power field; returns what the field then holds.
std::wstring EnterIntoPowerField(Session& s, const Program& p, Entry entry,
                                 const std::wstring& text, const std::wstring& expectedHeld) {
    s.Require(p.ReplaceText(kPowerField, L""), "emptying the power field");
    if (entry == Entry::kPasted) s.Require(SetClipboardText(text), "putting the text on the clipboard");
    Enter(p, entry, text);
    p.Settle();
    WaitUntil([&] { return p.Text(kPowerField) == expectedHeld; });
    return p.Text(kPowerField);
}

void CalculateAndExpect(Session& s, const Program& p, const Outcome& outcome,
                        const std::wstring& held) {
    p.ClickControl(kCalculateButton);
    if (outcome.accepted) {
        if (outcome.message)
            ExpectMessage(s, p, outcome.message);
        else
            ExpectNoMessage(s, p, "for an accepted text");
        ExpectFields(s, p, outcome.shown, "after calculating");
        return;
    }
    s.Require(ExpectMessage(s, p, kMsgNotANumber), "the text must be refused");
    ExpectMessage(s, p, kMsgNoData);
    ExpectRejectedFieldSelected(s, p, held);
    s.ExpectText(p.Text(kPowerField), held, "the text stays for correcting");
}

struct TextCase {
    const char* name;
    Entry entry;
    std::wstring input;
    std::wstring held;  // what the field holds afterwards
    Outcome outcome;
};

const std::wstring k29Blanks(29, L' ');

const TextCase kTextCases[] = {
    // Control characters.
    {"pasted tabs around 25 are blanks", Entry::kPasted, L"\t25\t", L"\t25\t", kReads25},
    {"a pasted tab inside 25 rejects it", Entry::kPasted, L"2\t5", L"2\t5", kRejected},
    {"a pasted vertical tab before 25 is no blank", Entry::kPasted, L"\v25", L"\v25", kRejected},
    {"a pasted U+0001 after 25 rejects it", Entry::kPasted, L"25\x01", L"25\x01", kRejected},
    {"Ctrl+B and Ctrl+Q typed between the digits type nothing", Entry::kTyped, L"2\x02" L"5\x11",
     L"25", kReads25},
    // Outside ASCII, typed.
    {"25 with a Czech letter after it", Entry::kTyped, L"25\u010d", L"25\u010d", kRejected},
    {"full-width digits", Entry::kTyped, L"\uff12\uff15", L"\uff12\uff15", kRejected},
    {"letters whose low bytes are the digits 2 and 5", Entry::kTyped, L"\u0132\u0135",
     L"\u0132\u0135", kRejected},
    {"mathematical bold digits beyond 16 bits", Entry::kTyped, L"\U0001d7d0\U0001d7d3",
     L"\U0001d7d0\U0001d7d3", kRejected},
    {"a no-break space after 25 is no blank", Entry::kTyped, L"25\u00a0", L"25\u00a0", kRejected},
    {"a Czech letter after the 31st character is not read", Entry::kTyped,
     L"25" + k29Blanks + L"\u010d", L"25" + k29Blanks + L"\u010d", kReads25},
    // Several lines: a single-line edit control keeps what comes before the first line break.
    {"pasted 25, a line break and 30 keeps 25", Entry::kPasted, L"25\r\n30", L"25", kReads25},
    {"pasted 25 with a line feed only before 30 keeps 25", Entry::kPasted, L"25\n30", L"25",
     kReads25},
    {"a pasted spreadsheet cell, 25 and a line break, keeps 25", Entry::kPasted, L"25\r\n", L"25",
     kReads25},
    {"pasted text that starts with a line break leaves the field empty", Entry::kPasted,
     L"\r\n25", L"", kRejected},
    {"a pasted carriage return alone is no line break and rejects 25", Entry::kPasted, L"25\r30",
     L"25\r30", kRejected},
};

void EnterText(Session& s, const TextCase& c) {
    Program& p = s.Start();
    if (c.outcome.accepted) LoadData(s, p);
    const std::wstring held = EnterIntoPowerField(s, p, c.entry, c.input, c.held);
    s.ExpectText(held, c.held, "the field holds");
    CalculateAndExpect(s, p, c.outcome, held);
}

std::vector<Scenario> TextScenarios() {
    std::vector<Scenario> list;
    for (const TextCase& c : kTextCases)
        list.push_back({std::string("hostile text: ") + c.name, L"sample",
                        [&c](Session& s) { EnterText(s, c); }});
    return list;
}

// The longest text: more than the edit control takes is pasted, the field keeps as many
// characters as its limit allows, typing at the end adds none, and of them all only the first
// 31 are read.
struct LongTextCase {
    const char* name;
    std::wstring head;
    wchar_t fill;  // after the head, up to more than the field takes
    Outcome outcome;
};

const LongTextCase kLongTextCases[] = {
    {"25, blanks up to 31 characters, then letters", L"25" + k29Blanks, L'x', kReads25},
    {"digits: the first 31 make 2.555...5e30", L"2", L'5',
     {true, kMsgOutOfRange, {L"2.55556e+030", L"0", L"0", L"2.46611e+030", L"0"}}},
    {"31 blanks, then 25: nothing to read", std::wstring(31, L' ') + L"25", L'x', kRejected},
    {"letters only", L"", L'x', kRejected},
};

std::size_t LimitOf(HWND edit) {
    DWORD_PTR limit = 0;
    SendMessageTimeoutW(edit, EM_GETLIMITTEXT, 0, 0, SMTO_ABORTIFHUNG, kWaitMs, &limit);
    return std::size_t(limit);
}

void EnterLongText(Session& s, const LongTextCase& c) {
    Program& p = s.Start();
    if (c.outcome.accepted) LoadData(s, p);
    const std::size_t limit = LimitOf(p.Control(kPowerField));
    s.Require(limit > 31 && limit < 0x10000, "the power field's limit: " + std::to_string(limit));
    std::wstring text = c.head;
    text.resize(limit + 1000, c.fill);
    const std::wstring kept = text.substr(0, limit);
    const std::wstring held = EnterIntoPowerField(s, p, Entry::kPasted, text, kept);
    s.Expect(held == kept, "the field keeps the first " + std::to_string(limit) +
                               " characters, holds " + std::to_string(held.size()));
    p.Press(VK_END);
    p.Type(L"9");
    p.Settle();
    s.Expect(p.Text(kPowerField) == held, "typing into a full field adds nothing");
    CalculateAndExpect(s, p, c.outcome, held);
}

std::vector<Scenario> LongTextScenarios() {
    std::vector<Scenario> list;
    for (const LongTextCase& c : kLongTextCases)
        list.push_back({std::string("hostile text, longest the field takes: ") + c.name,
                        L"sample", [&c](Session& s) { EnterLongText(s, c); }});
    return list;
}

const ScenarioList texts{TextScenarios()};
const ScenarioList longTexts{LongTextScenarios()};

}  // namespace
