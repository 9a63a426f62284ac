// A small streaming XML writer: elements are opened, given attributes, filled and closed in
// order, and every text and attribute value is escaped here (through XmlText) and nowhere else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class TXmlWriter {
public:
    // `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>` followed by CR LF.
    void Declaration();
    // Opens an element: "<name"; attributes may follow until its content starts.
    TXmlWriter& Start(std::string_view name);
    // Opens an element that has no content: it is written "<name …/>" when the next operation
    // comes; attributes may follow.
    TXmlWriter& Empty(std::string_view name);
    // name="value" on the element just opened; the value is escaped.
    TXmlWriter& Attribute(std::string_view name, std::string_view value);
    // Character data, escaped. An empty text still ends the start tag.
    TXmlWriter& Text(std::string_view text);
    // Markup that is already well-formed (a converted formula), written unchanged.
    TXmlWriter& Raw(std::string_view xml);
    // Closes the innermost open element with "</name>" (an element opened by Start always gets
    // its end tag, even when it stayed empty).
    TXmlWriter& End();

    // Hands over the text written so far (a pending start tag is completed first); elements
    // still open stay open, so a long document can be streamed out piece by piece.
    std::string Take();
    // The rest of the text, after checking that every element opened has been closed
    // (std::logic_error otherwise, as for an attribute outside a start tag or a stray End).
    std::string Finish();
    // How many elements are open.
    std::size_t Depth() const { return Open.size(); }

private:
    void CloseStartTag();
    std::string Out;
    std::vector<std::string> Open;
    bool InStartTag = false;
    bool StartTagIsEmpty = false;
};

} // namespace velmora
