#pragma once
// --help, --version and usage errors, alike in the three programs.
#include <optional>
#include <string>

namespace qm::app {

// "Quillmont 1.0.0 (commit abc123def0)"; without the commit when the build did not know it.
std::string VersionText();

// `usage`: the program's synopsis and option lines, each ending in a newline.
// Answers --help (the usage on stdout) and --version: exit status 0. Nothing for any other argument.
std::optional<int> StandardOption(const std::string& arg, const char* usage);

// `problem` (when given) and the usage on stderr: exit status 2.
int UsageError(const char* usage, const std::string& problem = "");

} // namespace qm::app
