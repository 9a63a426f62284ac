// The table of contents: a TOC field whose result Word would write itself — one paragraph per
// heading in the styles TOC1 and TOC2, the heading's text linked to its bookmark, a tab with dot
// leaders, and the page number as a PAGEREF field — written when the body is read, so that it
// lists the headings that follow it.
#include "uDocx.h"
#include "uText.h"
#include "uXml.h"

namespace velmora {
namespace {

// The field of Word's own contents: headings of levels 1 and 2 (\o), linked (\h), no tab and
// page number in web view (\z), paragraphs' own outline levels too (\u).
constexpr std::string_view TocInstruction = " TOC \\o \"1-2\" \\h \\z \\u ";

void FieldChar(TXmlWriter& w, std::string_view type, bool dirty = false) {
    w.Start("w:r").Empty("w:fldChar").Attribute("w:fldCharType", type);
    if (dirty) {
        w.Attribute("w:dirty", "true");
    }
    w.End();
}

// A field instruction of our own making: it holds no character that needs escaping, and its
// quotes stay as Word writes them.
void Instruction(TXmlWriter& w, std::string_view text) {
    w.Start("w:r").Start("w:instrText").Attribute("xml:space", "preserve").Raw(text).End().End();
}

// The start of the contents field; marked dirty, so Word rebuilds the entries (and their page
// numbers) when it opens the document or updates its fields.
void TocFieldStart(TXmlWriter& w) {
    FieldChar(w, "begin", true);
    Instruction(w, TocInstruction);
    FieldChar(w, "separate");
}

// "Text<tab>{PAGEREF bookmark}" as a link to the heading; an unknown page leaves the field's
// result empty.
void Entry(TXmlWriter& w, const TDocxHeading& heading, int page) {
    w.Start("w:hyperlink").Attribute("w:anchor", heading.Bookmark).Attribute("w:history", "1");
    w.Raw(TDocx::TextRun(heading.Text, false, ""));
    w.Start("w:r").Empty("w:tab").End();
    FieldChar(w, "begin");
    Instruction(w, " PAGEREF " + heading.Bookmark + " \\h ");
    FieldChar(w, "separate");
    if (page > 0) {
        w.Start("w:r").Start("w:t").Text(IntText(page)).End().End();
    }
    FieldChar(w, "end");
    w.End();
}

} // namespace

std::vector<TDocxHeading> TDocx::TocEntries() const {
    std::vector<TDocxHeading> entries;
    if (TocAt == NoToc) {
        return entries;
    }
    for (std::size_t k = TocFrom; k < HeadingList.size(); ++k) {
        if (HeadingList[k].Level == 1 || HeadingList[k].Level == 2) {
            entries.push_back(HeadingList[k]);
        }
    }
    return entries;
}

void TDocx::SetTocPages(std::vector<int> pages) {
    TocPageNumbers = std::move(pages);
}

// The field begins in the first entry's paragraph and ends in the last one's, so the contents
// take no paragraph of their own; without entries the field stands in a paragraph alone.
std::string TDocx::TocXml() const {
    if (TocAt == NoToc) {
        return {};
    }
    const std::vector<TDocxHeading> entries = TocEntries();
    TXmlWriter w;
    if (entries.empty()) {
        w.Start("w:p");
        TocFieldStart(w);
        FieldChar(w, "end");
        w.End();
        return w.Finish();
    }
    for (std::size_t k = 0; k < entries.size(); ++k) {
        w.Start("w:p").Start("w:pPr");
        w.Empty("w:pStyle").Attribute("w:val", "TOC" + IntText(entries[k].Level));
        w.End();
        if (k == 0) {
            TocFieldStart(w);
        }
        Entry(w, entries[k], k < TocPageNumbers.size() ? TocPageNumbers[k] : 0);
        if (k + 1 == entries.size()) {
            FieldChar(w, "end");
        }
        w.End();
    }
    return w.Finish();
}

std::string TDocx::Body() const {
    if (TocAt == NoToc) {
        return BodyXml;
    }
    return BodyXml.substr(0, TocAt) + TocXml() + BodyXml.substr(TocAt);
}

} // namespace velmora
