// The XML writer: one place where markup is balanced and values are escaped.
#include "uText.h"
#include "uXml.h"

#include <stdexcept>
#include <utility>

namespace velmora {

// Appends markup to Out and leaves the latest start tag unfinished so that attributes can still be
// added; the next operation other than Attribute completes it through CloseStartTag. Open stacks
// the names that End writes back, innermost first. The declaration goes wherever the output
// stands, so call this before the first element.
void TXmlWriter::Declaration() {
    CloseStartTag();
    Out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
}

TXmlWriter& TXmlWriter::Start(std::string_view name) {
    CloseStartTag();
    Out += '<';
    Out += name;
    Open.emplace_back(name);
    InStartTag = true;
    StartTagIsEmpty = false;
    return *this;
}

TXmlWriter& TXmlWriter::Empty(std::string_view name) {
    CloseStartTag();
    Out += '<';
    Out += name;
    InStartTag = true;
    // The name is not pushed on Open, so an End call after this would close the parent element.
    StartTagIsEmpty = true;
    return *this;
}

TXmlWriter& TXmlWriter::Attribute(std::string_view name, std::string_view value) {
    if (!InStartTag) {
        throw std::logic_error("XML attribute outside a start tag");
    }
    Out += ' ';
    Out += name;
    Out += "=\"";
    Out += XmlText(value);
    Out += '"';
    return *this;
}

TXmlWriter& TXmlWriter::Text(std::string_view text) {
    CloseStartTag();
    Out += XmlText(text);
    return *this;
}

TXmlWriter& TXmlWriter::Raw(std::string_view xml) {
    CloseStartTag();
    Out += xml;
    return *this;
}

TXmlWriter& TXmlWriter::End() {
    CloseStartTag();
    if (Open.empty()) {
        throw std::logic_error("XML end tag without an open element");
    }
    Out += "</";
    Out += Open.back();
    Out += '>';
    Open.pop_back();
    return *this;
}

std::string TXmlWriter::Take() {
    CloseStartTag();
    // Leaves Out empty for the next piece, while Open keeps the names still needed for later end
    // tags.
    return std::exchange(Out, std::string());
}

std::string TXmlWriter::Finish() {
    // Checked before Take, so a throw leaves the written text in Out.
    if (!Open.empty()) {
        throw std::logic_error("XML element left open: " + Open.back());
    }
    return Take();
}

void TXmlWriter::CloseStartTag() {
    if (InStartTag) {
        Out += StartTagIsEmpty ? "/>" : ">";
        // Clearing the flag makes repeated calls harmless.
        InStartTag = false;
        StartTagIsEmpty = false;
    }
}

} // namespace velmora
