#pragma once
// Scenarios and their checks. A scenario starts the program in a prepared working directory,
// uses it as a user would and checks what the user would see; one failed check fails it, and
// a scenario that runs past its time limit fails too.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Program;
class Session;

struct Scenario {
    std::string name;
    std::wstring workDir;  // a directory that the run script prepared under its root
    std::function<void(Session&)> run;
};

// Each file of scenarios adds its own with one static ScenarioList.
std::vector<Scenario>& AllScenarios();
struct ScenarioList {
    ScenarioList(std::vector<Scenario> scenarios);
};

struct RunSettings {
    std::wstring exe;          // the program under test
    std::wstring mevratc;      // the console companion, for the profile's ways beside the dialog
    std::wstring workDirRoot;  // where the prepared working directories are
};

// Thrown by Require to end a scenario whose next steps make no sense any more.
struct ScenarioStopped {};

// What one scenario has: its program, its working directory and the failures it found.
class Session {
public:
    Session(const RunSettings& settings, const Scenario& scenario);
    ~Session();

    const std::wstring& WorkDir() const { return workDir_; }
    // Starts the program under test, or a copy of it in the working directory.
    Program& Start();
    Program& StartCopy(const std::wstring& exeName);
    // Starts a console program in the working directory with the arguments and creation
    // flags (CREATE_NEW_CONSOLE: alone on a console, as Explorer starts it); waits for no
    // window.
    Program& StartConsoleProgram(const std::wstring& exe, const std::wstring& arguments,
                                 DWORD creationFlags);
    const std::wstring& Mevratc() const { return settings_.mevratc; }
    Program* Running() const { return program_.get(); }

    void Fail(const std::string& what);
    void Expect(bool ok, const std::string& what);
    void ExpectText(const std::wstring& actual, const std::wstring& expected,
                    const std::string& what);
    template <class T>
    void ExpectEqual(const T& actual, const T& expected, const std::string& what) {
        Expect(actual == expected, what + ": got " + std::to_string(actual) + ", expected " +
                                       std::to_string(expected));
    }
    // A failed check that leaves the rest of the scenario meaningless.
    void Require(bool ok, const std::string& what);

    const std::vector<std::string>& Failures() const { return failures_; }

private:
    Program& StartExe(const std::wstring& exe);

    const RunSettings& settings_;
    std::wstring workDir_;
    std::unique_ptr<Program> program_;
    std::vector<std::string> failures_;
};

// Runs every scenario whose name contains filter (all when it is empty), one line each, then
// the line "N passed, N failed". Returns the number of failed scenarios.
int RunScenarios(const RunSettings& settings, const std::string& filter);

std::string Utf8(const std::wstring& text);
