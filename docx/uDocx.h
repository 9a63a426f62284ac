// The Word document builder and the writer of the single-file report package (flat OPC).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The width of the text between the page's margins, in twips: A4 (11906) less the left (1418)
// and right (1134) margins. No table is wider, and the contents' page numbers stand at it.
inline constexpr int TextWidthTwips = 9354;

// A heading as the contents list it: its level, its text, and the bookmark around its text that
// the contents entry links to and takes its page number from.
struct TDocxHeading {
    int Level = 1;
    std::string Text;
    std::string Bookmark;

    bool operator==(const TDocxHeading&) const = default;
};

// Accumulates the body of a WordprocessingML document while the report calls its operations in
// reading order, collects the picture files, and numbers figures and tables. Every operation
// appends one finished fragment; every text argument is UTF-8 and is escaped on the way in.
// "Rich text" is plain text with inline formulas between dollar signs ("Širina $b_{f}$"); a rich
// text that begins with "NE " is shown bold in dark red.
class TDocx {
public:
    // The footer is plain text, shown on every page exactly as given (never rich text).
    explicit TDocx(std::string footer);

    // A centred bold title; size in points.
    void AddTitle(std::string_view text, int sizePt);
    // A heading of level 1 or 2 (styles Heading1, Heading2); the text is not rich text. Its text
    // stands inside a bookmark of its own ("_Toc" and the heading's number).
    void AddHeading(int level, std::string_view text);
    void AddPara(std::string_view richText);
    void AddBoldPara(std::string_view richText);
    // A display equation in the formula notation (uOmml.h), left-aligned.
    void AddEquation(std::string_view formula);
    // The table of contents: a field marked dirty (Word rebuilds it when it updates the fields)
    // whose result holds one entry per heading of levels 1 and 2 written after it, each linked to
    // its heading's bookmark and ending in a PAGEREF field. The entries are written when the body
    // is read, so they list the headings that follow. A document has one contents field.
    void AddToc();
    // The headings the contents list, in order.
    std::vector<TDocxHeading> TocEntries() const;
    // Page numbers of the contents entries, in the order of TocEntries, as a layout of the
    // document found them. An entry without a number (0, or beyond the list) shows none until
    // Word updates the field.
    void SetTocPages(std::vector<int> pages);
    const std::vector<int>& TocPages() const { return TocPageNumbers; }
    void AddPageBreak();
    // A centred EMF picture and its caption "Slika N. caption"; sizes in millimetres. The file
    // is read only when the package is saved.
    void AddImage(const std::filesystem::path& emfPath, std::string_view caption, double widthMm,
                  double heightMm);
    // "Tablica N. caption", kept on the page of the table that follows.
    void AddTableCaption(std::string_view caption);
    // Starts a table with the given column widths in whole millimetres, converted to twips; a
    // table wider than the text is narrowed in proportion so that it fits between the margins.
    void BeginTable(const std::vector<int>& widthsMm);
    // One row of rich-text cells, one per column; a header row is shaded, bold and repeated on
    // every page.
    void AddRow(const std::vector<std::string>& cells, bool header);
    // The same row with each cell given as its finished runs (TextRun, RichRuns), for cells
    // that hold text to be shown exactly as typed.
    void AddRowRuns(const std::vector<std::string>& cellRuns, bool header);
    void EndTable();
    // Appends ready WordprocessingML unchanged.
    void AddRaw(std::string_view xml);

    // Writes the whole package to `path`, replacing the file (a link there is not followed).
    // Throws std::system_error when the package cannot be created or written or a picture
    // cannot be read; the package file is closed in every case.
    void SaveToFile(const std::filesystem::path& path) const;

    // "<w:r>…</w:r>" with the text escaped; colour is a six-digit RGB text or empty.
    static std::string TextRun(std::string_view text, bool bold, std::string_view colour);
    // The runs of a rich text: text runs and m:oMath elements.
    static std::string RichRuns(std::string_view richText, bool bold);

    // The builder's state, read by the package writer and by tests.
    std::string Body() const; // body XML so far, UTF-8, with the contents in place
    // The contents field as it stands (the entries with the page numbers set so far); empty
    // without AddToc.
    std::string TocXml() const;
    const std::vector<std::filesystem::path>& Images() const {
        return Pictures;
    } // picture N is N - 1
    const std::vector<int>& ColWidths() const {
        return ColumnTwips;
    } // columns of the current table
    int ColCount() const { return static_cast<int>(ColumnTwips.size()); }
    int FigureNo() const { return Figures; }
    int TableNo() const { return Tables; }
    const std::string& Footer() const { return FooterText; }

private:
    static constexpr std::size_t NoToc = static_cast<std::size_t>(-1);

    std::string BodyXml;       // everything but the contents field
    std::size_t TocAt = NoToc; // where in BodyXml the contents field stands
    std::size_t TocFrom = 0;   // the first heading after the contents field
    std::vector<TDocxHeading> HeadingList;
    std::vector<int> TocPageNumbers;
    std::vector<std::filesystem::path> Pictures;
    std::vector<int> ColumnTwips;
    int Figures = 0;
    int Tables = 0;
    std::string FooterText;
};

} // namespace velmora
