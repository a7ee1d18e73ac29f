/*
 * Answers the options shared by the programs and hands back an exit status for the caller to
 * return, or nothing so that it goes on parsing. Help and usage errors print the same text, the
 * first to stdout with status 0, the second to stderr with status 2.
 */
#include "app/CommandLine.h"

#include "BuildCommit.h"
#include "BuildConfig.h"

#include <cstdio>

namespace qm::app {
namespace {

// The usage text of a program, then the options every program takes.
void PrintUsage(const char* usage, std::FILE* to)
{
    std::fputs(usage, to);
    std::fputs("  -h, --help        print this help and exit\n"
               "  --version         print the version and exit\n",
               to);
}

} // namespace

std::string VersionText()
{
    std::string text = std::string(build::kProductName) + " " + build::kVersion;
    // An empty commit string leaves the bracket out.
    if (*build::kCommit) text += std::string(" (commit ") + build::kCommit + ")";
    return text;
}

std::optional<int> StandardOption(const std::string& arg, const char* usage)
{
    if (arg == "--help" || arg == "-h") {
        PrintUsage(usage, stdout);
        return 0;
    }
    if (arg == "--version") {
        std::printf("%s\n", VersionText().c_str());
        return 0;
    }
    return std::nullopt;
}

int UsageError(const char* usage, const std::string& problem)
{
    if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
    PrintUsage(usage, stderr);
    return 2;
}

} // namespace qm::app
