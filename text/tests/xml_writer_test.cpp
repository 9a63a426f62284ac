/*
 * Exercises the XML writer as a chain of calls: Start opens an element, Attribute adds to it until
 * content follows, End closes the innermost one, and Finish returns the text once nothing is open.
 */
#include "uXml.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmora {
namespace {

TEST(XmlWriter, NestsElementsAndClosesEmptyOnesInPlace) {
    TXmlWriter w;
    w.Start("a").Attribute("x", "1");
    w.Empty("b").Attribute("y", "2");
    // Even an empty Text ends the start tag, so c gets a separate end tag where Empty would give a
    // self-closed one.
    w.Start("c").Text("").End();
    w.Start("d").Text("t").End();
    w.End();
    EXPECT_EQ(w.Finish(), "<a x=\"1\"><b y=\"2\"/><c></c><d>t</d></a>");
}

TEST(XmlWriter, EscapesTextAndAttributesButNotRawMarkup) {
    TXmlWriter w;
    w.Start("p").Attribute("v", "a\"&<>\x01z").Text("1 < 2 & \"x\"\x02").Raw("<m:r/>").End();
    EXPECT_EQ(w.Finish(), "<p v=\"a&quot;&amp;&lt;&gt;z\">1 &lt; 2 &amp; &quot;x&quot;<m:r/></p>");
}

TEST(XmlWriter, DeclarationEndsWithCrLf) {
    TXmlWriter w;
    w.Declaration();
    w.Empty("r");
    EXPECT_EQ(w.Finish(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<r/>");
}

TEST(XmlWriter, RefusesUnbalancedUse) {
    TXmlWriter open;
    open.Start("a");
    EXPECT_THROW(open.Finish(), std::logic_error);

    TXmlWriter extraEnd;
    EXPECT_THROW(extraEnd.End(), std::logic_error);

    TXmlWriter lateAttribute;
    // The text has already closed the start tag, so an attribute has nowhere to go.
    lateAttribute.Start("a").Text("x");
    EXPECT_THROW(lateAttribute.Attribute("k", "v"), std::logic_error);
}

// A long document is streamed: what was taken is not repeated, open elements stay open.
TEST(XmlWriter, TakeStreamsAndKeepsOpenElements) {
    TXmlWriter w;
    w.Start("doc").Start("body");
    EXPECT_EQ(w.Take(), "<doc><body>");
    // Take hands over the text but leaves both elements open.
    EXPECT_EQ(w.Depth(), 2u);
    w.Empty("p").End().End();
    EXPECT_EQ(w.Finish(), "<p/></body></doc>");
    EXPECT_EQ(w.Depth(), 0u);
}

} // namespace
} // namespace velmora
