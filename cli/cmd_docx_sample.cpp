// velmora-cli docx-sample OUT.docx: a document that uses every operation of the Word builder
// (headings, rich text with formulas and verdicts, equations, a table, a picture, the table of
// contents, page breaks), saved as the package beside OUT (.xml) and converted to OUT.
#include "calc_source.h"
#include "cli_error.h"
#include "commands.h"
#include "uDocx.h"
#include "uDraw.h"
#include "uEmf.h"
#include "uFiles.h"
#include "uWord.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace velmora {
namespace {

// Figure 0 of the calculated example beam, drawn by the metafile recorder the report uses. The
// picture lives in the run's scratch folder, whose name is no business of the user's.
void WritePicture(const std::filesystem::path& path) {
    // The beam is the built-in example, so the command needs no input file, only the name of its
    // output.
    TBeamSource example;
    example.Example = true;
    const TCalculatedBeam beam = CalculateBeam(example);
    try {
        SaveFigureEmf(path, 1600, FigureHeight(0), beam.Input, beam.Results, 0);
    } catch (const TFontMissing& e) {
        throw TCliError(ExitFile, e.what());
    } catch (const std::system_error& e) {
        throw FileError("Nije moguće nacrtati sliku u privremenoj mapi", e, TFileUse::Write);
    }
}

// Adds the content in reading order, since each call appends to the document. Rows belong between
// BeginTable and EndTable, with as many cells as BeginTable got widths: two in the first table,
// four in the second. Text between dollar signs is a formula, and its backslashes are doubled
// because these are ordinary C++ literals.
void FillSample(TDocx& doc, const std::filesystem::path& picture) {
    doc.AddTitle("OGLEDNI DOKUMENT", 24);
    doc.AddTitle("Velmora", 16);
    doc.BeginTable({55, 110});
    // The ampersand, quotes and angle brackets are markup characters in XML, so this row tries the
    // escaping of a table cell.
    doc.AddRow({"Projekt", "Most & \"Sava\" <ogledni>"}, false);
    doc.AddRow({"Nosač", "N1 – rubni nosač"}, false);
    doc.AddRow({"Ukupni rezultat", "NE zadovoljavaju sve provjere – vidjeti zbirnu tablicu."},
               false);
    doc.EndTable();
    doc.AddBoldPara("Napomene o primjeni");
    doc.AddPara("Vrijednosti koje nacionalni dodatak može mijenjati ($\\alpha_{cc}$, "
                "$\\gamma_{c}$, $\\psi_{i}$) zadaje korisnik.");
    doc.AddPageBreak();
    doc.AddHeading(1, "Sadržaj");
    // The contents come before the chapters they list: at this call the document holds just one
    // heading, "Sadržaj".
    doc.AddToc();
    doc.AddPageBreak();

    doc.AddHeading(1, "1. Formule");
    doc.AddHeading(2, "1.1 Materijali");
    doc.AddPara("Računska čvrstoća betona $f_{cd}$ i modul elastičnosti $E_{cm}$:");
    // The figures in the equations are fixed text and not results of the example beam, so a
    // changed factor needs its result changed by hand. Here 1,00 · 40 / 1,50 = 26,67, and the
    // shrinkage strain below uses the same 40: 2,5 · (40 - 10) · 10^-6 = 7,50 · 10^-5.
    doc.AddEquation("f_{cd}=\\frac{\\alpha_{cc}\\cdot f_{ck}}{\\gamma_{c}}=\\frac{1,00\\cdot "
                    "40}{1,50}=26,67\\text{ MPa}");
    doc.AddEquation("E_{cm}=22000\\cdot \\p{\\frac{f_{cm}}{10}}^{0,3}=22000\\cdot "
                    "\\p{\\frac{48}{10}}^{0,3}=35220\\text{ MPa}");
    doc.AddEquation("\\epsilon_{ca}(\\infty)=2,5\\cdot (f_{ck}-10)\\cdot 10^{-6}=7,50\\cdot "
                    "10^{-5}");
    doc.AddHeading(2, "1.2 Presjek i nosivost");
    doc.AddEquation("A_{c}=\\int_{0}^{h}{b(y)\\,dy},\\;\\;y_{c}=\\frac{1}{A_{c}}\\int_{0}^{h}{b(y)"
                    "\\cdot y\\,dy}");
    doc.AddEquation("A_{p}=\\sum_{i}{n_{i}}\\cdot A_{p1}=12\\cdot 150=1800\\text{ mm}^{2}");
    doc.AddEquation(
        "V_{Rd,c}=\\frac{I\\cdot b(y)}{S(y)}\\cdot \\sqrt{f_{ctd}^{2}+\\alpha_{l}\\cdot "
        "\\sigma_{cp}(y)\\cdot f_{ctd}}");
    doc.AddEquation("\\phi_{RH}=\\b{1+\\frac{1-RH/100}{0,1\\cdot h_{0}^{1/3}}\\cdot "
                    "\\alpha_{1}}\\cdot \\alpha_{2}");
    // One verdict ends its paragraph and the next one opens it. "NE zadovoljava" contains
    // "zadovoljava", so a search for the shorter word alone would match both.
    doc.AddPara("Provjera $\\sigma_{c}\\le 0,6\\cdot f_{ck}$: zadovoljava");
    doc.AddPara("NE zadovoljava: $\\sigma_{c}=-21,4\\text{ MPa}$ premašuje $0,6\\cdot f_{ck}$");

    doc.AddTableCaption("Provjere u kritičnom presjeku");
    doc.BeginTable({62, 30, 28, 40});
    doc.AddRow({"Provjera", "Učinak", "Jedinica", "Ocjena"}, true);
    doc.AddRow({"Tlačno naprezanje $\\sigma_{c}$", "-12,4", "MPa", "zadovoljava"}, false);
    doc.AddRow({"Armatura $A_{s}$", "1234", "$\\text{mm}^{2}$", "NE zadovoljava"}, false);
    doc.EndTable();
    doc.AddImage(picture, "Poprečni presjek u sredini raspona (primjer nosača)", 120, 75);

    doc.AddPageBreak();
    doc.AddHeading(1, "2. Tekst korisnika");
    // The awkward characters of user text in one paragraph: XML markup, Croatian letters, a
    // control character that XML 1.0 forbids even as a character reference, and a dollar sign with
    // no partner to close a formula.
    doc.AddPara("Znakovi & < > \" ' čćđšž ČĆĐŠŽ, kontrolni znak [\x01] i usamljeni $ znak");
    // Unlike the calls above, this one passes WordprocessingML itself, so the string has to be
    // well-formed and already escaped.
    doc.AddRaw("<w:p><w:r><w:t>Odlomak umetnut izravno.</w:t></w:r></w:p>");
}

void RunDocxSample(const std::filesystem::path& docx) {
    std::filesystem::path package = docx;
    package.replace_extension(".xml");
    // For "a.docx" the package is "a.xml". For "a.xml" both names would be equal and the
    // conversion would read and write the same file, so that is refused before anything is
    // created.
    if (package == docx) {
        throw TCliError(ExitUsage,
                        "Izlazna datoteka ne smije imati nastavak .xml: " + docx.string());
    }
    // The optional lets the constructor fail inside the try block while the folder object outlives
    // it. The folder has to last until the function ends, because the document refers to the
    // picture in it by path.
    std::optional<TScratchFolder> scratch;
    try {
        scratch.emplace();
    } catch (const std::system_error& e) {
        throw TCliError(ExitFile, e.what()); // names the private temporary folder itself
    }
    const std::filesystem::path picture = *scratch / "velmora_fig0.emf";
    // The picture is drawn before FillSample passes its path to AddImage.
    WritePicture(picture);

    TDocx doc("Ogledni projekt – Nosač N1");
    FillSample(doc, picture);
    try {
        doc.SaveToFile(package);
    } catch (const std::system_error& e) {
        throw FileError("Nije moguće zapisati ogledni dokument u " + package.string(), e,
                        TFileUse::Write);
    }
    std::string errorText;
    // The conversion reports failure by its return value and errorText, not by an exception as
    // SaveToFile does, so the reason goes on a second line of the message.
    if (!PackageToDocx(package, docx, errorText)) {
        throw TCliError(ExitFile, "Nije moguće zapisati ogledni dokument u " + docx.string() +
                                      ".\n" + errorText);
    }
}

} // namespace

void AddDocxSampleCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "docx-sample", "Zapisuje ogledni Word dokument sa svim elementima izvještaja.");
    auto out = std::make_shared<std::string>();
    command->add_option("OUT.docx", *out, "Word dokument koji se zapisuje")->required();
    command->callback([out] { RunDocxSample(*out); });
}

} // namespace velmora
