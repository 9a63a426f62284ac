// The command-line parser in the program's own language: the layout and labels of every help
// text, the help and version flags, and the messages of a command line the parser refuses.
#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
} // namespace CLI

namespace velmora {

// Gives the program's app the Croatian help formatter, the help flag (-h, --help), the version
// flag (--version, printing `version`) and the Croatian message of a refused command line. Call
// it before any subcommand is added: a subcommand takes the formatter, the message and the help
// flag over from the app when it is made, so every command speaks Croatian without more work.
void UseCroatianParser(CLI::App& app, const std::string& version);

// The usage a command's help shows instead of the parser's line: each form after "Uporaba:" and
// the command's name ("ULAZ IZLAZ.docx|IZLAZ.xml [--date DD.MM.GGGG.]"; a "\n" in a form continues
// it under its arguments), then the notes as they stand. Call it after UseCroatianParser.
void SetUsage(CLI::App& command, std::vector<std::string> forms,
              std::vector<std::string> notes = {});

} // namespace velmora
