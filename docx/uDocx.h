// The Word document builder and the writer of the single-file report package (flat OPC).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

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
    // A heading of level 1 or 2 (styles Heading1, Heading2); the text is not rich text.
    void AddHeading(int level, std::string_view text);
    void AddPara(std::string_view richText);
    void AddBoldPara(std::string_view richText);
    // A display equation in the formula notation (uOmml.h), left-aligned.
    void AddEquation(std::string_view formula);
    // The table of contents as a field that Word fills in when it updates the fields.
    void AddToc();
    void AddPageBreak();
    // A centred EMF picture and its caption "Slika N. caption"; sizes in millimetres. The file
    // is read only when the package is saved.
    void AddImage(const std::filesystem::path& emfPath, std::string_view caption, double widthMm,
                  double heightMm);
    // "Tablica N. caption", kept on the page of the table that follows.
    void AddTableCaption(std::string_view caption);
    // Starts a table with the given column widths in whole millimetres.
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
    const std::string& Body() const { return BodyXml; } // body XML so far, UTF-8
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
    std::string BodyXml;
    std::vector<std::filesystem::path> Pictures;
    std::vector<int> ColumnTwips;
    int Figures = 0;
    int Tables = 0;
    std::string FooterText;
};

} // namespace velmora
