// The reasons the system gives for a failed file operation, in the program's own words.
#include "uFiles.h"
#include "uText.h"

#include <cerrno>

namespace velmora {

// Turns an error code into a short Croatian reason without a capital or a full stop, so the caller
// can set it into its own sentence, as Fail in files.cpp does. The use changes the wording only
// for a missing path and for a folder.
std::string FailureReason(const std::error_code& code, TFileUse use) {
    // In other categories the same numbers mean other things, so they must not reach the errno
    // cases below.
    if (code.category() != std::generic_category() && code.category() != std::system_category()) {
        return "greška sustava";
    }
    switch (code.value()) {
    case ENOENT:
        // Creating a file gives ENOENT when its folder is missing, so a write blames the folder
        // and a read the file.
        return use == TFileUse::Read    ? "datoteka ne postoji"
               : use == TFileUse::Write ? "mapa ne postoji"
                                        : "datoteka ili mapa ne postoji";
    case ENOTDIR:
        return "dio putanje nije mapa";
    case EISDIR:
        return use == TFileUse::Read ? "to je mapa, a ne datoteka" : "na tom mjestu je mapa";
    case EACCES:
    case EPERM:
        return "nema dozvole";
    case EROFS:
        return "datotečni sustav je samo za čitanje";
    case ENOSPC:
        return "na disku nema mjesta";
    case EDQUOT:
        return "kvota diska je potrošena";
    case EFBIG:
        return "datoteka je prevelika";
    case ENAMETOOLONG:
        return "ime je predugo";
    case ELOOP:
        // Opening a link with O_NOFOLLOW gives ELOOP too, hence both causes in one sentence.
        return "na tom mjestu je poveznica ili ih u putanji ima previše";
    case EEXIST:
        return "datoteka već postoji";
    case EBUSY:
    case ETXTBSY:
        return "datoteka je zauzeta";
    case EMFILE:
    case ENFILE:
        return "otvoreno je previše datoteka";
    case ENOMEM:
        return "nema dovoljno memorije";
    case EIO:
        return "greška ulaza ili izlaza na disku";
    default:
        return "greška sustava br. " + IntText(code.value());
    }
}

} // namespace velmora
