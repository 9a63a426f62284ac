// The document builder: each operation appends one finished WordprocessingML fragment.
#include "int_text.h"
#include "ooxml_names.h"
#include "uDocx.h"
#include "uOmml.h"
#include "uText.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace velmora {
namespace {


constexpr double EmuPerMm = 36000.0;
constexpr double TwipsPerMm = 56.6929; // the layout's own factor, not 1440 / 25.4
constexpr std::string_view VerdictColour = "C00000";
constexpr std::string_view TocPlaceholder = "(Sadržaj: desni klik i Update Field.)";

// Halves away from zero.
std::string RoundedText(double value) {
    return IntText(std::llround(value));
}

} // namespace

TDocx::TDocx(std::string footer) : Footer(std::move(footer)) {}

std::string TDocx::TextRun(std::string_view text, bool bold, std::string_view colour) {
    std::string run = "<w:r>";
    if (bold || !colour.empty()) {
        run += "<w:rPr>";
        if (bold) {
            run += "<w:b/>";
        }
        if (!colour.empty()) {
            run += "<w:color w:val=\"";
            run += colour;
            run += "\"/>";
        }
        run += "</w:rPr>";
    }
    run += "<w:t xml:space=\"preserve\">";
    run += XmlText(text);
    run += "</w:t></w:r>";
    return run;
}

// Plain segments and "$…$" formulas in turn; a formula without its closing "$" runs to the
// end. There is no escape for a literal dollar sign.
std::string TDocx::RichRuns(std::string_view richText, bool bold) {
    std::string_view colour;
    if (richText.substr(0, 3) == "NE ") {
        colour = VerdictColour;
        bold = true;
    }
    std::string runs;
    std::size_t pos = 0;
    while (true) {
        const std::size_t dollar = richText.find('$', pos);
        const std::string_view plain = richText.substr(pos, dollar - pos);
        if (!plain.empty()) {
            runs += TextRun(plain, bold, colour);
        }
        if (dollar == std::string_view::npos) {
            break;
        }
        const std::size_t close = richText.find('$', dollar + 1);
        runs += "<m:oMath>";
        runs += TexToOmml(richText.substr(dollar + 1, close - dollar - 1));
        runs += "</m:oMath>";
        if (close == std::string_view::npos) {
            break;
        }
        pos = close + 1;
    }
    return runs;
}

void TDocx::AddRaw(std::string_view xml) {
    Body += xml;
}

void TDocx::AddTitle(std::string_view text, int sizePt) {
    AddRaw("<w:p><w:pPr><w:spacing w:before=\"240\" w:after=\"240\"/><w:jc "
           "w:val=\"center\"/></w:pPr><w:r><w:rPr><w:b/><w:sz w:val=\"" +
           IntText(2LL * sizePt) + "\"/></w:rPr><w:t xml:space=\"preserve\">" + XmlText(text) +
           "</w:t></w:r></w:p>");
}

void TDocx::AddHeading(int level, std::string_view text) {
    AddRaw("<w:p><w:pPr><w:pStyle w:val=\"Heading" + IntText(level) + "\"/></w:pPr>" +
           TextRun(text, false, "") + "</w:p>");
}

void TDocx::AddPara(std::string_view richText) {
    AddRaw("<w:p>" + RichRuns(richText, false) + "</w:p>");
}

void TDocx::AddBoldPara(std::string_view richText) {
    AddRaw("<w:p>" + RichRuns(richText, true) + "</w:p>");
}

void TDocx::AddEquation(std::string_view formula) {
    AddRaw("<w:p><w:pPr><w:keepLines/><w:spacing w:before=\"60\" "
           "w:after=\"60\"/></w:pPr><m:oMathPara><m:oMathParaPr><m:jc "
           "m:val=\"left\"/></m:oMathParaPr><m:oMath>" +
           TexToOmml(formula) + "</m:oMath></m:oMathPara></w:p>");
}

// Marked dirty, so Word rebuilds the contents (levels 1 and 2, with links) when it updates the
// fields.
void TDocx::AddToc() {
    AddRaw(
        "<w:p><w:r><w:fldChar w:fldCharType=\"begin\" w:dirty=\"true\"/></w:r><w:r><w:instrText "
        "xml:space=\"preserve\"> TOC \\o \"1-2\" \\h \\z \\u </w:instrText></w:r><w:r><w:fldChar "
        "w:fldCharType=\"separate\"/></w:r>" +
        TextRun(TocPlaceholder, false, "") + "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>");
}

void TDocx::AddPageBreak() {
    AddRaw("<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>");
}

void TDocx::AddImage(const std::filesystem::path& emfPath, std::string_view caption, double widthMm,
                     double heightMm) {
    Images.push_back(emfPath);
    FigureNo += 1;
    const std::string n = IntText(static_cast<long long>(Images.size()));
    const std::string cx = RoundedText(widthMm * EmuPerMm);
    const std::string cy = RoundedText(heightMm * EmuPerMm);

    std::string xml =
        "<w:p><w:pPr><w:keepNext/><w:jc w:val=\"center\"/></w:pPr><w:r><w:drawing>"
        "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" +
        cx + "\" cy=\"" + cy + "\"/><wp:docPr id=\"" + n + "\" name=\"Slika" + n + "\"/>";
    xml += "<a:graphic xmlns:a=\"";
    xml += ooxml::NsDrawingMain;
    xml += "\"><a:graphicData uri=\"";
    xml += ooxml::NsDrawingPicture;
    xml += "\"><pic:pic xmlns:pic=\"";
    xml += ooxml::NsDrawingPicture;
    xml += "\">";
    xml += "<pic:nvPicPr><pic:cNvPr id=\"" + n + "\" name=\"Slika" + n +
           "\"/><pic:cNvPicPr/></pic:nvPicPr>";
    xml += "<pic:blipFill><a:blip r:embed=\"rIdImg" + n +
           "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>";
    xml += "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" + cx + "\" cy=\"" + cy +
           "\"/></a:xfrm>";
    xml += "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData>"
           "</a:graphic></wp:inline></w:drawing></w:r></w:p>";
    AddRaw(xml);

    // The caption follows its picture and takes the centred alignment of the Caption style.
    AddRaw("<w:p><w:pPr><w:pStyle w:val=\"Caption\"/></w:pPr>" +
           RichRuns("Slika " + n + ". " + std::string(caption), false) + "</w:p>");
}

// A table caption precedes its table, stays on its page and is left-aligned.
void TDocx::AddTableCaption(std::string_view caption) {
    TableNo += 1;
    AddRaw("<w:p><w:pPr><w:pStyle w:val=\"Caption\"/><w:keepNext/><w:jc "
           "w:val=\"left\"/></w:pPr>" +
           RichRuns("Tablica " + IntText(TableNo) + ". " + std::string(caption), false) + "</w:p>");
}

void TDocx::BeginTable(const std::vector<int>& widthsMm) {
    ColCount = static_cast<int>(widthsMm.size());
    ColWidths.clear();
    std::string xml = "<w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\"/><w:tblW w:w=\"0\" "
                      "w:type=\"auto\"/><w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:left "
                      "w:w=\"60\" w:type=\"dxa\"/><w:right w:w=\"60\" "
                      "w:type=\"dxa\"/></w:tblCellMar></w:tblPr><w:tblGrid>";
    for (const int mm : widthsMm) {
        const long long twips = std::llround(mm * TwipsPerMm);
        ColWidths.push_back(static_cast<int>(twips));
        xml += "<w:gridCol w:w=\"" + IntText(twips) + "\"/>";
    }
    xml += "</w:tblGrid>";
    AddRaw(xml);
}

// Header rows repeat on every page, are shaded light blue and bold; no row splits across pages.
void TDocx::AddRow(const std::vector<std::string>& cells, bool header) {
    std::string xml = "<w:tr><w:trPr><w:cantSplit/>";
    if (header) {
        xml += "<w:tblHeader/>";
    }
    xml += "</w:trPr>";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A cell beyond the table's columns has no width of its own; Word sizes it.
        const int width = i < ColWidths.size() ? ColWidths[i] : 0;
        xml += "<w:tc><w:tcPr><w:tcW w:w=\"" + IntText(width) + "\" w:type=\"dxa\"/>";
        if (header) {
            xml += "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"D9E2F3\"/>";
        }
        xml += "<w:vAlign w:val=\"center\"/></w:tcPr><w:p><w:pPr><w:spacing w:before=\"20\" "
               "w:after=\"20\"/>";
        xml += "</w:pPr>" + RichRuns(cells[i], header) + "</w:p></w:tc>";
    }
    xml += "</w:tr>";
    AddRaw(xml);
}

// The empty paragraph keeps two tables in a row apart.
void TDocx::EndTable() {
    AddRaw("</w:tbl><w:p><w:pPr><w:spacing w:after=\"60\"/></w:pPr></w:p>");
}

} // namespace velmora
