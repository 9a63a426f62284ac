// The document builder: each operation appends one finished WordprocessingML fragment, written
// element by element through the XML writer.
#include "ooxml_names.h"
#include "uDocx.h"
#include "uOmml.h"
#include "uText.h"
#include "uXml.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace velmora {
namespace {

constexpr double EmuPerMm = 36000.0;
constexpr double TwipsPerMm = 56.6929; // the layout's own factor, not 1440 / 25.4
constexpr std::string_view VerdictColour = "C00000";

// Halves away from zero.
std::string RoundedText(double value) {
    return IntText(std::llround(value));
}

void ValElement(TXmlWriter& w, std::string_view name, std::string_view value) {
    w.Empty(name).Attribute("w:val", value);
}

void Spacing(TXmlWriter& w, std::string_view before, std::string_view after) {
    w.Empty("w:spacing").Attribute("w:before", before).Attribute("w:after", after);
}

void TextElement(TXmlWriter& w, std::string_view text) {
    w.Start("w:t").Attribute("xml:space", "preserve").Text(text).End();
}

// A paragraph whose properties are a style and the caller's extras; the runs follow.
void StyledParagraph(TXmlWriter& w, std::string_view style) {
    w.Start("w:p").Start("w:pPr");
    ValElement(w, "w:pStyle", style);
}

// The inline picture of a drawing: extent, ids, the graphic that links the image part.
void InlinePicture(TXmlWriter& w, const std::string& n, const std::string& cx,
                   const std::string& cy) {
    const std::string name = "Slika" + n;
    w.Start("wp:inline").Attribute("distT", "0").Attribute("distB", "0");
    w.Attribute("distL", "0").Attribute("distR", "0");
    w.Empty("wp:extent").Attribute("cx", cx).Attribute("cy", cy);
    w.Empty("wp:docPr").Attribute("id", n).Attribute("name", name);
    w.Start("a:graphic").Attribute("xmlns:a", ooxml::NsDrawingMain);
    w.Start("a:graphicData").Attribute("uri", ooxml::NsDrawingPicture);
    w.Start("pic:pic").Attribute("xmlns:pic", ooxml::NsDrawingPicture);
    w.Start("pic:nvPicPr");
    w.Empty("pic:cNvPr").Attribute("id", n).Attribute("name", name);
    w.Empty("pic:cNvPicPr");
    w.End();
    w.Start("pic:blipFill");
    w.Empty("a:blip").Attribute("r:embed", "rIdImg" + n);
    w.Start("a:stretch").Empty("a:fillRect").End();
    w.End();
    w.Start("pic:spPr").Start("a:xfrm");
    w.Empty("a:off").Attribute("x", "0").Attribute("y", "0");
    w.Empty("a:ext").Attribute("cx", cx).Attribute("cy", cy);
    w.End();
    w.Start("a:prstGeom").Attribute("prst", "rect").Empty("a:avLst").End();
    w.End();                   // pic:spPr
    w.End().End().End().End(); // pic:pic, a:graphicData, a:graphic, wp:inline
}

// Whole millimetres in twips; when the columns together are wider than the text, each is
// narrowed to floor(twips × text width / sum), so the table ends at the right margin at most.
std::vector<int> FittedTwips(const std::vector<int>& widthsMm) {
    std::vector<long long> twips;
    long long sum = 0;
    for (const int mm : widthsMm) {
        twips.push_back(std::llround(mm * TwipsPerMm));
        sum += twips.back();
    }
    std::vector<int> fitted;
    for (const long long t : twips) {
        fitted.push_back(static_cast<int>(sum > TextWidthTwips ? t * TextWidthTwips / sum : t));
    }
    return fitted;
}

} // namespace

TDocx::TDocx(std::string footer) : FooterText(std::move(footer)) {}

std::string TDocx::TextRun(std::string_view text, bool bold, std::string_view colour) {
    TXmlWriter w;
    w.Start("w:r");
    if (bold || !colour.empty()) {
        w.Start("w:rPr");
        if (bold) {
            w.Empty("w:b");
        }
        if (!colour.empty()) {
            ValElement(w, "w:color", colour);
        }
        w.End();
    }
    TextElement(w, text);
    w.End();
    return w.Finish();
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
        TXmlWriter w;
        w.Start("m:oMath").Raw(TexToOmml(richText.substr(dollar + 1, close - dollar - 1))).End();
        runs += w.Finish();
        if (close == std::string_view::npos) {
            break;
        }
        pos = close + 1;
    }
    return runs;
}

void TDocx::AddRaw(std::string_view xml) {
    BodyXml += xml;
}

void TDocx::AddTitle(std::string_view text, int sizePt) {
    TXmlWriter w;
    w.Start("w:p").Start("w:pPr");
    Spacing(w, "240", "240");
    ValElement(w, "w:jc", "center");
    w.End().Start("w:r").Start("w:rPr").Empty("w:b");
    ValElement(w, "w:sz", IntText(2LL * sizePt));
    w.End();
    TextElement(w, text);
    w.End().End();
    AddRaw(w.Finish());
}

// The bookmark spans the heading's text, so a link from the contents lands on the heading and a
// PAGEREF field gives its page.
void TDocx::AddHeading(int level, std::string_view text) {
    const std::string id = IntText(static_cast<long long>(HeadingList.size()) + 1);
    HeadingList.push_back(TDocxHeading{level, std::string(text), "_Toc" + id});
    TXmlWriter w;
    StyledParagraph(w, "Heading" + IntText(level));
    w.End();
    w.Empty("w:bookmarkStart").Attribute("w:id", id).Attribute("w:name", "_Toc" + id);
    w.Raw(TextRun(text, false, ""));
    w.Empty("w:bookmarkEnd").Attribute("w:id", id);
    w.End();
    AddRaw(w.Finish());
}

void TDocx::AddPara(std::string_view richText) {
    TXmlWriter w;
    w.Start("w:p").Raw(RichRuns(richText, false)).End();
    AddRaw(w.Finish());
}

void TDocx::AddBoldPara(std::string_view richText) {
    TXmlWriter w;
    w.Start("w:p").Raw(RichRuns(richText, true)).End();
    AddRaw(w.Finish());
}

void TDocx::AddEquation(std::string_view formula) {
    TXmlWriter w;
    w.Start("w:p").Start("w:pPr").Empty("w:keepLines");
    Spacing(w, "60", "60");
    w.End().Start("m:oMathPara").Start("m:oMathParaPr");
    w.Empty("m:jc").Attribute("m:val", "left");
    w.End().Start("m:oMath").Raw(TexToOmml(formula)).End();
    w.End().End();
    AddRaw(w.Finish());
}

// The field itself is written when the body is read (contents.cpp): its entries are the headings
// that follow it.
void TDocx::AddToc() {
    if (TocAt != NoToc) {
        throw std::logic_error("TDocx: a document has one table of contents");
    }
    TocAt = BodyXml.size();
    TocFrom = HeadingList.size();
}

void TDocx::AddPageBreak() {
    TXmlWriter w;
    w.Start("w:p").Start("w:r").Empty("w:br").Attribute("w:type", "page");
    w.End().End();
    AddRaw(w.Finish());
}

void TDocx::AddImage(const std::filesystem::path& emfPath, std::string_view caption, double widthMm,
                     double heightMm) {
    Pictures.push_back(emfPath);
    Figures += 1;
    const std::string n = IntText(static_cast<long long>(Pictures.size()));

    TXmlWriter w;
    w.Start("w:p").Start("w:pPr").Empty("w:keepNext");
    ValElement(w, "w:jc", "center");
    w.End().Start("w:r").Start("w:drawing");
    InlinePicture(w, n, RoundedText(widthMm * EmuPerMm), RoundedText(heightMm * EmuPerMm));
    w.End().End().End(); // w:drawing, w:r, w:p

    // The caption follows its picture and takes the centred alignment of the Caption style.
    StyledParagraph(w, "Caption");
    w.End().Raw(RichRuns("Slika " + n + ". " + std::string(caption), false)).End();
    AddRaw(w.Finish());
}

// A table caption precedes its table, stays on its page and is left-aligned.
void TDocx::AddTableCaption(std::string_view caption) {
    Tables += 1;
    TXmlWriter w;
    StyledParagraph(w, "Caption");
    w.Empty("w:keepNext");
    ValElement(w, "w:jc", "left");
    w.End().Raw(RichRuns("Tablica " + IntText(Tables) + ". " + std::string(caption), false));
    w.End();
    AddRaw(w.Finish());
}

void TDocx::BeginTable(const std::vector<int>& widthsMm) {
    TXmlWriter w;
    w.Start("w:tbl").Start("w:tblPr");
    ValElement(w, "w:tblStyle", "TableGrid");
    w.Empty("w:tblW").Attribute("w:w", "0").Attribute("w:type", "auto");
    w.Empty("w:tblLayout").Attribute("w:type", "fixed");
    w.Start("w:tblCellMar");
    w.Empty("w:left").Attribute("w:w", "60").Attribute("w:type", "dxa");
    w.Empty("w:right").Attribute("w:w", "60").Attribute("w:type", "dxa");
    w.End().End().Start("w:tblGrid");
    ColumnTwips = FittedTwips(widthsMm);
    for (const int twips : ColumnTwips) {
        w.Empty("w:gridCol").Attribute("w:w", IntText(twips));
    }
    w.End();
    // The table stays open for its rows; EndTable closes it.
    AddRaw(w.Take());
}

void TDocx::AddRow(const std::vector<std::string>& cells, bool header) {
    std::vector<std::string> cellRuns;
    cellRuns.reserve(cells.size());
    for (const std::string& cell : cells) {
        cellRuns.push_back(RichRuns(cell, header));
    }
    AddRowRuns(cellRuns, header);
}

// Header rows repeat on every page, are shaded light blue and bold; no row splits across pages.
void TDocx::AddRowRuns(const std::vector<std::string>& cellRuns, bool header) {
    TXmlWriter w;
    w.Start("w:tr").Start("w:trPr").Empty("w:cantSplit");
    if (header) {
        w.Empty("w:tblHeader");
    }
    w.End();
    for (std::size_t i = 0; i < cellRuns.size(); ++i) {
        // A cell beyond the table's columns has no width of its own; Word sizes it.
        const int width = i < ColumnTwips.size() ? ColumnTwips[i] : 0;
        w.Start("w:tc").Start("w:tcPr");
        w.Empty("w:tcW").Attribute("w:w", IntText(width)).Attribute("w:type", "dxa");
        if (header) {
            w.Empty("w:shd").Attribute("w:val", "clear").Attribute("w:color", "auto");
            w.Attribute("w:fill", "D9E2F3");
        }
        ValElement(w, "w:vAlign", "center");
        w.End().Start("w:p").Start("w:pPr");
        Spacing(w, "20", "20");
        w.End().Raw(cellRuns[i]).End().End(); // w:pPr, w:p, w:tc
    }
    w.End();
    AddRaw(w.Finish());
}

// The empty paragraph keeps two tables in a row apart.
void TDocx::EndTable() {
    TXmlWriter w;
    w.Start("w:p").Start("w:pPr").Empty("w:spacing").Attribute("w:after", "60");
    w.End().End();
    AddRaw("</w:tbl>" + w.Finish());
}

} // namespace velmora
