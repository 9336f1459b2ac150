/*
 * Collects scenarios, runs those that match a filter one after another, and prints a result for
 * each. ScenarioList objects fill the list that RunScenarios walks; RunOne gives each scenario a
 * new Session and a worker thread, and waits on an event with a time limit. Checks add messages to
 * the Session, and a scenario passes when none are left at the end. When a scenario's thread
 * cannot be ended, the remaining matches are counted as failed without running.
 */
#include "harness.h"

#include <cstdio>
#include <thread>

#include "tools/driver/program.h"

namespace {

// Long enough for the slowest scenario on a loaded machine, short enough for CI.
constexpr DWORD kScenarioTimeLimitMs = 30000;

std::string Quoted(const std::wstring& text) { return "\"" + Utf8(text) + "\""; }

}  // namespace

std::vector<Scenario>& AllScenarios() {
    // A local static is built on first use, so ScenarioList objects in other files can register
    // during static initialization, whatever order the files are initialized in.
    static std::vector<Scenario> all;
    return all;
}

ScenarioList::ScenarioList(std::vector<Scenario> scenarios) {
    AllScenarios().insert(AllScenarios().end(), scenarios.begin(), scenarios.end());
}

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    // The first call only measures. The length is passed explicitly, so no terminating null is
    // counted, and a length of zero would be an error, hence the early return.
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr,
                                nullptr);
    std::string out(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n, nullptr,
                        nullptr);
    return out;
}

// Only a reference to the settings is kept, so they must outlive the session.
Session::Session(const RunSettings& settings, const Scenario& scenario)
    : settings_(settings), workDir_(settings.workDirRoot + L"\\" + scenario.workDir) {}

// Defined here because the header only declares Program, and unique_ptr needs the complete type to
// delete it.
Session::~Session() = default;

Program& Session::Start() { return StartExe(settings_.exe); }

Program& Session::StartCopy(const std::wstring& exeName) {
    return StartExe(workDir_ + L"\\" + exeName);
}

Program& Session::StartConsoleProgram(const std::wstring& exe, const std::wstring& arguments,
                                      DWORD creationFlags) {
    program_.reset();
    program_ = std::make_unique<Program>(exe, workDir_, arguments, creationFlags);
    Require(program_->Started(), "could not start " + Utf8(exe));
    return *program_;
}

Program& Session::StartExe(const std::wstring& exe) {
    program_.reset();  // a scenario that starts again has finished with the earlier one
    // Stored before the wait for its window, so that RunOne can reach and kill a program that
    // hangs while starting.
    program_ = std::make_unique<Program>(exe, workDir_);
    Require(program_->Started(), "could not start " + Utf8(exe));
    Require(program_->WaitForMainWindow(), "no main window within the time limit");
    return *program_;
}

void Session::Fail(const std::string& what) { failures_.push_back(what); }

void Session::Expect(bool ok, const std::string& what) {
    if (!ok) Fail(what);
}

void Session::ExpectText(const std::wstring& actual, const std::wstring& expected,
                         const std::string& what) {
    Expect(actual == expected, what + ": got " + Quoted(actual) + ", expected " + Quoted(expected));
}

void Session::Require(bool ok, const std::string& what) {
    if (ok) return;
    // The failure is recorded before the throw, which is why RunOne can catch ScenarioStopped and
    // do nothing.
    Fail(what);
    throw ScenarioStopped{};
}

namespace {

// Runs one scenario on a thread of its own, so that a hung step costs only its time limit.
// Returns false when it did not finish even after its program was killed.
bool RunOne(const RunSettings& settings, const Scenario& scenario,
            std::vector<std::string>& failures) {
    // The worker holds its own references to the session and the event, so both survive if RunOne
    // detaches it and returns.
    auto session = std::make_shared<Session>(settings, scenario);
    auto done = std::shared_ptr<void>(CreateEventW(nullptr, TRUE, FALSE, nullptr), CloseHandle);
    std::thread worker([session, done, &scenario] {
        try {
            scenario.run(*session);
        } catch (const ScenarioStopped&) {
        } catch (const std::exception& e) {
            session->Fail(std::string("exception: ") + e.what());
        }
        SetEvent(done.get());
    });
    if (WaitForSingleObject(done.get(), kScenarioTimeLimitMs) != WAIT_OBJECT_0) {
        // Killing the program unblocks any step that waits on it.
        if (Program* p = session->Running()) p->Kill();
        if (WaitForSingleObject(done.get(), 5000) != WAIT_OBJECT_0) {
            worker.detach();
            // The detached thread may still be adding to the session's failures, so they are not
            // read; a fixed message replaces them.
            failures = {"did not finish within the time limit, even after its program was killed"};
            return false;
        }
        worker.join();
        failures = session->Failures();
        // Added even if the scenario's own checks passed, so an overrun counts as a failure.
        failures.push_back("ran past the time limit");
        return true;
    }
    worker.join();
    failures = session->Failures();
    return true;
}

}  // namespace

int RunScenarios(const RunSettings& settings, const std::string& filter) {
    int passed = 0, failed = 0;
    bool stuck = false;  // a scenario's thread still holds the screen: later ones cannot run
    for (const Scenario& scenario : AllScenarios()) {
        if (scenario.name.find(filter) == std::string::npos) continue;
        if (stuck) {
            ++failed;
            std::printf("FAIL %s\n     - not run: an earlier scenario did not finish\n",
                        scenario.name.c_str());
            continue;
        }
        std::vector<std::string> failures;
        DWORD start = GetTickCount();
        stuck = !RunOne(settings, scenario, failures);
        // Unsigned subtraction keeps the duration right even when the tick count wraps around in
        // between.
        double seconds = (GetTickCount() - start) / 1000.0;
        if (failures.empty()) {
            ++passed;
            std::printf("ok   %s (%.1f s)\n", scenario.name.c_str(), seconds);
        } else {
            ++failed;
            std::printf("FAIL %s (%.1f s)\n", scenario.name.c_str(), seconds);
            for (const std::string& f : failures) std::printf("     - %s\n", f.c_str());
        }
        std::fflush(stdout);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    return failed;
}
