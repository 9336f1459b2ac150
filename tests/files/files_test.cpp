// Files by name: a replacement reaches its target whole or not at all, and the same file is
// recognised however it is spelt.

#include "files/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tests/support/test_folder.h"

namespace {

using Folder = TestFolder;

// A file-size limit for the process while it lives, with SIGXFSZ ignored so that a write
// beyond it fails instead of ending the tests.
class FileSizeLimit {
public:
    // The handler is swapped in the initialiser, before the body lowers the limit, so no write can
    // meet the limit while SIGXFSZ still has its default action, which ends the process.
    // std::signal returns the handler it replaces, and that is kept for the destructor.
    explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limited = before_;
        // Only the soft limit changes. The hard limit stays as it was, because a process without
        // privileges could not raise it again afterwards.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undone in reverse order: the limit goes back first, while the signal is still ignored.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    void (*signal_)(int);
    rlimit before_{};
};

// Each case gets a fresh folder, so the final list of names must hold the target alone. The two
// writes add up to the 11 bytes "new content", shorter than the old report, so a target
// overwritten in place without truncation would show the old tail.
TEST(FileReplacement, ReplacesTheTargetWhenComplete) {
    struct Case {
        const char* name;
        const char* before;  // nullptr: no file there yet
    } cases[] = {
        {"new.html", nullptr},
        {"old.html", "the old report, longer than the new one"},
        {"Dodávka Křižík.svg", "stará"},
    };
    for (const Case& c : cases) {
        Folder folder;
        const std::string target = folder / c.name;
        if (c.before) Put(target, c.before);
        FileReplacement file(target);
        ASSERT_TRUE(file.IsOpen()) << c.name;
        EXPECT_TRUE(file.Write("new ", 4));
        EXPECT_TRUE(file.Write("content", 7));
        if (c.before) {
            EXPECT_EQ(Content(target), c.before) << "untouched until the commit";
        }
        EXPECT_TRUE(file.Commit()) << c.name;
        EXPECT_EQ(Content(target), "new content") << c.name;
        // Checked while the replacement object is still alive: the temporary name has to be gone
        // once Commit returns, not only after the destructor.
        EXPECT_EQ(folder.Names(), std::vector<std::string>{c.name}) << "no temporary file left";
    }
}

TEST(FileReplacement, KeepsTheModeOfTheFileItReplaces) {
    Folder folder;
    const std::string target = folder / "report.html";
    Put(target, "old");
    // chmod is not subject to the umask, so the starting mode is exactly 0640 wherever the test
    // runs.
    chmod(target.c_str(), 0640);
    ASSERT_TRUE(WriteWholeFile(target, "new"));
    struct stat status;
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// Each way of failing is a lambda without captures, so it converts to the plain function pointer
// in Case. Its locals are destroyed when it returns, which means the folder is inspected after any
// cleanup by destructors.
TEST(FileReplacement, LeavesTheTargetAsItWasWhenNotComplete) {
    const std::string old = "the old file, which must survive";
    const std::string large(64 * 1024, 'x');
    struct Case {
        const char* what;
        void (*replace)(const std::string& target, const std::string& large);
    } cases[] = {
        {"a write beyond the file-size limit", [](const std::string& target, const std::string& large) {
             // Declared before the replacement and so destroyed after it: the file is also cleaned
             // up under the limit. 64 KiB against 4096 bytes cannot fit.
             FileSizeLimit limit(4096);
             FileReplacement file(target);
             EXPECT_TRUE(file.IsOpen());
             EXPECT_FALSE(file.Write(large.data(), large.size()));
             EXPECT_FALSE(file.Write("more", 4)) << "a failure sticks";
             EXPECT_FALSE(file.Commit());
         }},
        {"WriteWholeFile beyond the limit", [](const std::string& target, const std::string& large) {
             FileSizeLimit limit(4096);
             EXPECT_FALSE(WriteWholeFile(target, large));
         }},
        {"never committed", [](const std::string& target, const std::string&) {
             FileReplacement file(target);
             // The write succeeds and the scope ends without Commit, so dropping the object has to
             // discard what was written.
             EXPECT_TRUE(file.Write("half", 4));
         }},
    };
    for (const Case& c : cases) {
        Folder folder;
        const std::string target = folder / "report.html";
        Put(target, old);
        c.replace(target, large);
        EXPECT_EQ(Content(target), old) << c.what;
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"report.html"}) << c.what;
    }
}

// Two obstacles: a folder that is not empty already has the target's name, or the target's parent
// folder does not exist. The result of Write is ignored because the failure may show at any step;
// only Commit has to report it.
TEST(FileReplacement, FailsWhereNoFileCanReplaceTheTarget) {
    Folder folder;
    mkdir((folder / "a folder").c_str(), 0755);
    Put(folder / "a folder/inside", "kept");
    const char* targets[] = {"a folder", "no such folder/report.html"};
    for (const char* name : targets) {
        FileReplacement file(folder / name);
        file.Write("x", 1);
        EXPECT_FALSE(file.Commit()) << name;
    }
    EXPECT_EQ(Content(folder / "a folder/inside"), "kept");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"a folder"}) << "no temporary file left";
}

TEST(SameFile, IsTheFileNotTheSpelling) {
    Folder folder;
    Put(folder / "profil.csv", "1\n");
    Put(folder / "other.csv", "1\n");
    link((folder / "profil.csv").c_str(), (folder / "hard link.csv").c_str());
    // A relative link target is resolved from the folder of the link, so the bare name is enough.
    symlink("profil.csv", (folder / "symbolic link.csv").c_str());
    struct Case {
        std::string a, b;
        bool same;
    } cases[] = {
        {folder / "profil.csv", folder / "profil.csv", true},
        {folder / "profil.csv", folder.Path() + "/./x/../profil.csv", false},  // no folder x
        {folder / "profil.csv", folder.Path() + "//profil.csv", true},
        {folder / "profil.csv", folder / "hard link.csv", true},
        {folder / "profil.csv", folder / "symbolic link.csv", true},
        {folder / "profil.csv", folder / "other.csv", false},  // the same content is not the same file
        {folder / "profil.csv", folder / "missing.csv", false},
        {folder / "missing.csv", folder / "missing.csv", false},
    };
    // A missing file is not even the same as itself: with no file behind the name there is nothing
    // to compare, however equal the spelling.
    for (const Case& c : cases) EXPECT_EQ(SameFile(c.a, c.b), c.same) << c.a << " and " << c.b;
}

TEST(SameFile, RecognisesTheFileStandardOutputGoesTo) {
    Folder folder;
    Put(folder / "other.csv", "");
    // Text still buffered in stdout would otherwise be written to out.csv after the redirection.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int redirected = open((folder / "out.csv").c_str(), O_WRONLY | O_CREAT, 0644);
    dup2(redirected, STDOUT_FILENO);
    // Descriptor 1 now refers to out.csv by itself, so the extra descriptor can go.
    close(redirected);
    // Results are only collected here and checked once standard output is restored, since a
    // failure message printed now would end up in out.csv.
    const bool out = IsStandardOutput(folder / "out.csv");
    const bool other = IsStandardOutput(folder / "other.csv");
    const bool missing = IsStandardOutput(folder / "missing.csv");
    const bool input = IsStandardInput(folder / "out.csv");
    dup2(saved, STDOUT_FILENO);
    close(saved);
    EXPECT_TRUE(out);
    EXPECT_FALSE(other);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(input);
}

TEST(OpenForReading, OpensWhatExists) {
    Folder folder;
    Put(folder / "Výkon.csv", "25\n");
    EXPECT_EQ(Content(folder / "Výkon.csv"), "25\n");
    EXPECT_EQ(OpenForReading(folder / "missing.csv"), nullptr);
}

}  // namespace
