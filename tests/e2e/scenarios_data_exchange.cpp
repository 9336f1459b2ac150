// Text in the fields that is not a number, and the read-only result fields.

#include "steps.h"
#include "tools/driver/user_input.h"
#include "tools/driver/window_reading.h"

namespace {

void LettersBeforeLoad(Session& s) {
    Program& p = s.Start();
    CalculateFor(s, p, L"abc");
    ExpectMessage(s, p, kMsgNotANumber);  // the exchange's message comes first
    ExpectMessage(s, p, kMsgNoData);
    ExpectRejectedFieldSelected(s, p, L"abc");
    ExpectFields(s, p, {L"abc", L"0", L"0", L"0", L"0"}, "without data: the text stays as typed");
}

// With data, the calculation goes on with the last accepted power, 0 at first, and its final
// rewrite replaces the rejected text.
void LettersWithData(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    CalculateFor(s, p, L"25kW");
    ExpectMessage(s, p, kMsgNotANumber);
    ExpectMessage(s, p, kMsgOutOfRange);
    ExpectFields(s, p, {L"0", L"0", L"0", L"-2.65", L"0"}, "after calculating with 25kW");
}

void LastAcceptedPowerIsUsed(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    Calculate25(s, p, true, "after loading");
    CalculateFor(s, p, L"x");
    ExpectMessage(s, p, kMsgNotANumber);
    ExpectNoMessage(s, p, "after the rejected text, with 25 kW still accepted");
    ExpectFields(s, p, kSampleAt25, "after a rejected text following 25 kW");
}

// Texts that the field rules reject: an empty field, zeros that do not start with the digit 0,
// a decimal comma, the C library's extra forms, an exponent without digits, a unit.
const wchar_t* const kRejectedTexts[] = {L"",    L".0",  L"-0",   L"1,5", L"inf",
                                         L"nan", L"0x10", L"1e", L"25 kW"};

void RejectedText(Session& s, const wchar_t* text) {
    Program& p = s.Start();
    s.Require(p.ReplaceText(kPowerField, text), "typing the text");
    p.ClickControl(kCalculateButton);
    s.Require(ExpectMessage(s, p, kMsgNotANumber), "the text must be refused");
    ExpectMessage(s, p, kMsgNoData);
    ExpectRejectedFieldSelected(s, p, text);
    s.ExpectText(p.Text(kPowerField), text, "the text stays for correcting");
}

std::vector<Scenario> RejectedTextScenarios() {
    std::vector<Scenario> list;
    for (const wchar_t* text : kRejectedTexts)
        list.push_back({"exchange: \"" + Utf8(text) + "\" is refused", L"sample",
                        [text](Session& s) { RejectedText(s, text); }});
    return list;
}

void ReadOnlyFields(Session& s) {
    Program& p = s.Start();
    LoadData(s, p);
    Calculate25(s, p, true, "after loading");
    FieldTexts before = ReadFields(p);
    for (int id : kResultFields) {
        HWND field = p.Control(id);
        s.Expect(HasStyle(field, ES_READONLY), FieldName(id) + " is read-only");
        p.Click(field);
        s.Expect(WaitUntil([&] { return p.Focus() == field; }), FieldName(id) + " takes the focus");
        SendKey(VK_END);
        SendChord(VK_SHIFT, VK_HOME);
        int length = int(WindowText(field).size());
        s.Expect(WaitUntil([&] {
                     Selection sel = SelectionOf(field);
                     return sel.start == 0 && sel.end == length;
                 }),
                 FieldName(id) + " takes a selection");
        p.Type(L"9");
        SendKey(VK_BACK);
        SendKey(VK_DELETE);
        // Tab moves on only after the keys before it were handled.
        SendKey(VK_TAB);
        s.Expect(WaitUntil([&] { return p.Focus() != field; }), "Tab leaves " + FieldName(id));
    }
    ExpectFields(s, p, before, "after typing into the read-only fields");
}

const ScenarioList scenarios{{
    {"exchange: letters before loading: message first, text stays as typed", L"sample",
     LettersBeforeLoad},
    {"exchange: letters with data: goes on with power 0", L"sample", LettersWithData},
    {"exchange: a rejected text after 25 kW calculates 25 kW again", L"sample",
     LastAcceptedPowerIsUsed},
    {"read-only fields take focus and selection but not typing", L"sample", ReadOnlyFields},
}};
const ScenarioList rejected{RejectedTextScenarios()};

}  // namespace
