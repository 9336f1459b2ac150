#pragma once
// A folder of its own for a test, removed with what is left in it, and whole files in it.

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

class TestFolder {
public:
    TestFolder() {
        char name[] = "/tmp/mevrat-test-XXXXXX";
        path_ = mkdtemp(name);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    ~TestFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }

    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Path() const { return path_; }

    // The names in it, "." and ".." left out.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        DIR* dir = opendir(path_.c_str());
        while (dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        closedir(dir);
        return names;
    }

private:
    std::string path_;
};

// A file's bytes; "<missing>" when it cannot be opened.
inline std::string Content(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return "<missing>";
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
    std::fclose(file);
    return text;
}

// Writes a whole file; a file that cannot be written fails the test.
inline void Put(const std::string& path, const std::string& content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        ADD_FAILURE() << "cannot create " << path;
        return;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    if (std::fclose(file) != 0 || !written) ADD_FAILURE() << "cannot write " << path;
}
