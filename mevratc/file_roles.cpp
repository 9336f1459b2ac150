/*
 * Builds two lists from the parsed command line, what the run reads and what it writes, and
 * compares their entries in pairs for a shared file. The first clash found becomes the refusal
 * text, which names both sides. Both lists are made anew on each call from the arguments alone.
 */
#include "mevratc/file_roles.h"

#include <vector>

#include "files/files.h"
#include "mevratc/messages.h"
#include "model/exchanger_file.h"

namespace {

// A file by its path, or a standard stream by the test whether a path is its file.
struct Role {
    std::string name;  // for the message
    std::string path;  // empty for a standard stream
    // Null for a file; when it is set, Same asks it about the other side's path.
    bool (*isStream)(const std::string& path);
};

std::vector<Role> Inputs(const Arguments& arguments) {
    std::vector<Role> inputs{{message::DataFileRole(arguments.dataFile), arguments.dataFile, nullptr}};
    // The same choice as the run's loading: the named file, else the one beside the data file. It
    // is listed without checking that it exists.
    const std::string exchanger = arguments.exchangerFile.empty()
                                      ? ExchangerFileBeside(arguments.dataFile) : arguments.exchangerFile;
    inputs.push_back({message::ExchangerRole(exchanger), exchanger, nullptr});
    if (arguments.mode != Mode::kCsv) return inputs;
    // Standard input may be redirected from a file that the report or plot also names.
    if (arguments.profileFile.empty())
        inputs.push_back({message::kStandardInputRole, "", IsStandardInput});
    else
        inputs.push_back({message::ProfileRole(arguments.profileFile), arguments.profileFile, nullptr});
    return inputs;
}

std::vector<Role> Outputs(const Arguments& arguments) {
    std::vector<Role> outputs;
    if (!arguments.reportFile.empty())
        outputs.push_back({message::ReportRole(arguments.reportFile), arguments.reportFile, nullptr});
    if (!arguments.plotFile.empty())
        outputs.push_back({message::PlotRole(arguments.plotFile), arguments.plotFile, nullptr});
    outputs.push_back({message::kStandardOutputRole, "", IsStandardOutput});
    outputs.push_back({message::kStandardErrorRole, "", IsStandardError});
    return outputs;
}

// Two standard streams on one file are the shell's choice (2>&1), not an overwrite.
bool Same(const Role& a, const Role& b) {
    if (a.isStream && b.isStream) return false;
    // At most one side is a stream from here on, so the other has a path to test.
    if (a.isStream) return a.isStream(b.path);
    if (b.isStream) return b.isStream(a.path);
    return SameFile(a.path, b.path);
}

}  // namespace

std::string OverwriteRefusal(const Arguments& arguments) {
    const std::vector<Role> inputs = Inputs(arguments), outputs = Outputs(arguments);
    for (auto output = outputs.begin(); output != outputs.end(); ++output) {
        for (const Role& input : inputs)
            if (Same(*output, input)) return message::OutputOverwrites(output->name, input.name);
        // Starting past output compares no role with itself and no pair twice: a report, a plot
        // and two streams make six pairs.
        for (auto other = output + 1; other != outputs.end(); ++other)
            if (Same(*output, *other)) return message::OutputOverwrites(output->name, other->name);
    }
    return "";
}
