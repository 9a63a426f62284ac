// How a command ends with a message and an exit code (see the README for the codes).
#pragma once

#include "uFiles.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <system_error>

namespace velmora {

enum TExitCode : int {
    ExitOk = 0,
    ExitUsage = 1,
    ExitRejected = 2,   // a faulty cell or a validation message
    ExitArithmetic = 3, // the calculation met a non-finite value
    ExitFile = 4,       // a file could not be read or written
};

// Thrown by a command; main prints Message on stderr and exits with Code.
struct TCliError : std::runtime_error {
    TCliError(TExitCode code, const std::string& message)
        : std::runtime_error(message), Code(code) {}
    TExitCode Code;
};

// A file the command reads or writes could not be: the command's own sentence, then the reason
// in Croatian words. FileError("Nije moguće zapisati sliku u /x/f.emf", e, TFileUse::Write) gives
// "Nije moguće zapisati sliku u /x/f.emf: mapa ne postoji." with exit code 4.
TCliError FileError(const std::string& sentence, const std::system_error& error, TFileUse use);

// The message and exit code for an exception that is not a TCliError: a file or system error
// exits 4, an arithmetic error 3, anything else (out of memory, an unknown error) 1.
TCliError UnexpectedError(std::exception_ptr error) noexcept;

} // namespace velmora
