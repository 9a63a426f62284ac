// The outline of a PDF: the catalog followed to the page tree and the outline items, each item's
// title and the page it leads to.
#include "pdf_objects.h"
#include "uOffice.h"
#include "uText.h"

#include <cstddef>
#include <map>
#include <set>

namespace velmora {
namespace {

using pdf::MaxNesting;
using pdf::TPdfFile;
using pdf::TPdfKind;
using pdf::TPdfObj;

// Turns the outline of a PDF into a flat list of levels, titles and page numbers, and matches such
// a list to a document's headings. ReadPdfOutline numbers the pages first, because each outline
// item looks its target up in that index. Both trees may contain loops, so each walk keeps a set
// of visited nodes and stops at MaxNesting levels and MaxItems results. A page that is not known
// is 0.
constexpr std::size_t MaxItems = 100000; // pages or outline items followed

// characters below 128 and from 160 are those of Latin-1.
std::string TextString(const std::string& bytes) {
    std::string text;
    // The mark FE FF announces UTF-16 with the high byte first.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
        static_cast<unsigned char>(bytes[1]) == 0xFF) {
        // Starts after the mark; an odd last byte is left out.
        for (std::size_t k = 2; k + 1 < bytes.size(); k += 2) {
            char32_t unit = static_cast<unsigned char>(bytes[k]) << 8 |
                            static_cast<unsigned char>(bytes[k + 1]);
            if (unit >= 0xD800 && unit < 0xDC00 && k + 3 < bytes.size()) {
                const char32_t low = static_cast<unsigned char>(bytes[k + 2]) << 8 |
                                     static_cast<unsigned char>(bytes[k + 3]);
                if (low >= 0xDC00 && low < 0xE000) {
                    // A surrogate pair makes one character: D83D DE00 gives 0x10000 + 0xF400 +
                    // 0x200 = 0x1F600.
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    k += 2;
                }
            }
            text += Utf8Char(unit);
        }
        return text;
    }
    // After a UTF-8 mark the bytes already have the wanted encoding, so only the mark is removed.
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        return bytes.substr(3);
    }
    for (const char c : bytes) {
        // Without the cast a byte from 128 up could be negative where char is signed.
        text += Utf8Char(static_cast<unsigned char>(c));
    }
    return text;
}

// The pages in the order of the page tree, by object number.
void CollectPages(TPdfFile& file, const TPdfObj& node, std::set<long long>& visited,
                  std::vector<long long>& pages, long long number, int depth) {
    if (depth > MaxNesting || pages.size() >= MaxItems) {
        return;
    }
    const TPdfObj* kids = file.Get(node, "Kids");
    // A node without /Kids counts as a page.
    if (kids == nullptr) {
        pages.push_back(number);
        return;
    }
    for (const TPdfObj& kid : kids->Items) {
        // A kid written in place has no object number, so no outline item could refer to it.
        if (kid.Kind != TPdfKind::Ref) {
            continue;
        }
        const long long kidNumber = static_cast<long long>(kid.Number);
        // Ends loops in the tree and counts a page listed twice only at its first place.
        if (visited.insert(kidNumber).second) {
            CollectPages(file, file.Resolve(kid), visited, pages, kidNumber, depth + 1);
        }
    }
}

// The page an outline item leads to: its /Dest, or the /D of a GoTo action, as an array whose
// first element is the page.
int ItemPage(TPdfFile& file, const TPdfObj& item, const std::map<long long, int>& pageIndex) {
    const TPdfObj* dest = file.Get(item, "Dest");
    if (dest == nullptr) {
        const TPdfObj* action = file.Get(item, "A");
        if (action != nullptr) {
            dest = file.Get(*action, "D");
        }
    }
    // A destination given by name is not looked up and counts as unknown.
    if (dest == nullptr || dest->Kind != TPdfKind::Array || dest->Items.empty() ||
        dest->Items[0].Kind != TPdfKind::Ref) {
        return 0;
    }
    const auto page = pageIndex.find(static_cast<long long>(dest->Items[0].Number));
    return page != pageIndex.end() ? page->second : 0;
}

void CollectItems(TPdfFile& file, const TPdfObj* first, int level,
                  const std::map<long long, int>& pageIndex, std::set<const TPdfObj*>& visited,
                  std::vector<TOutlineItem>& items) {
    if (level > MaxNesting) {
        return;
    }
    // Siblings are followed by this loop and only children by recursion, so a long list does not
    // deepen the stack. Addresses can identify items because the file caches parsed objects in
    // place.
    for (const TPdfObj* item = first; item != nullptr && item->Kind == TPdfKind::Dict &&
                                      items.size() < MaxItems && visited.insert(item).second;
         item = file.Get(*item, "Next")) {
        const TPdfObj* title = file.Get(*item, "Title");
        // Added before its children, which gives the order in which an outline is read from top to
        // bottom.
        items.push_back(TOutlineItem{level,
                                     title != nullptr && title->Kind == TPdfKind::String
                                         ? TextString(title->Text)
                                         : std::string(),
                                     ItemPage(file, *item, pageIndex)});
        CollectItems(file, file.Get(*item, "First"), level + 1, pageIndex, visited, items);
    }
}

} // namespace

std::vector<TOutlineItem> ReadPdfOutline(std::string_view pdf) {
    TPdfFile file(pdf);
    const TPdfObj* root = file.Get(file.Trailer(), "Root");
    if (root == nullptr || root->Kind != TPdfKind::Dict) {
        // Although the parameter is also called pdf, a name before :: is looked up only among
        // namespaces, types and templates, so this finds the namespace.
        pdf::Unreadable("nema kataloga dokumenta");
    }
    std::vector<long long> pages;
    if (const TPdfObj* tree = file.Get(*root, "Pages")) {
        // Read again without resolving, since the object number is needed and file.Get has
        // followed the reference. It cannot be nullptr, as the same key was just found.
        const TPdfObj* ref = root->Get("Pages");
        const long long number =
            ref->Kind == TPdfKind::Ref ? static_cast<long long>(ref->Number) : -1;
        // The root is marked as visited at the start, so a kid that points back to it is skipped.
        std::set<long long> visited = {number};
        CollectPages(file, *tree, visited, pages, number, 0);
    }
    std::map<long long, int> pageIndex;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        // Pages count from 1, which leaves 0 for an unknown one.
        pageIndex.emplace(pages[k], static_cast<int>(k) + 1);
    }
    std::vector<TOutlineItem> items;
    if (const TPdfObj* outlines = file.Get(*root, "Outlines")) {
        std::set<const TPdfObj*> visited;
        CollectItems(file, file.Get(*outlines, "First"), 1, pageIndex, visited, items);
    }
    return items;
}

// Gives one page for each heading, in order. With an outline of A on page 1, B on 3 and A on 7,
// the headings A, X, A give 1, 0, 7.
std::vector<int> PagesOfHeadings(const std::vector<TOutlineItem>& outline,
                                 const std::vector<TDocxHeading>& headings) {
    std::vector<int> pages;
    std::size_t next = 0;
    for (const TDocxHeading& heading : headings) {
        int page = 0;
        for (std::size_t k = next; k < outline.size(); ++k) {
            if (outline[k].Title == heading.Text) {
                page = outline[k].Page;
                // The search goes on after the last match, so repeated titles pair up in order; a
                // heading without a match leaves the place unchanged.
                next = k + 1;
                break;
            }
        }
        pages.push_back(page);
    }
    return pages;
}

} // namespace velmora
