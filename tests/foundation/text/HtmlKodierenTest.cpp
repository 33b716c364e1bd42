// HTML encoding of Windows-1252 texts.
#include <gtest/gtest.h>

#include "foundation/text/HtmlKodieren.h"

TEST(HtmlKodieren, ReihenfolgeMitGeschuetztenLeerzeichen) {
    // With the second argument true, every space becomes &nbsp;. The expected text shows that the
    // ampersand of each inserted &nbsp; is not escaped again, while the original & still becomes
    // &amp;.
    EXPECT_EQ(HtmlKodieren("a < b & ä", true), "a&nbsp;&lt;&nbsp;b&nbsp;&amp;&nbsp;&auml;");
    EXPECT_EQ(HtmlKodieren("a < b & ä", false), "a &lt; b &amp; &auml;");
}

TEST(HtmlKodieren, Zeichentabelle) {
    EXPECT_EQ(HtmlKodieren("ÄÖÜäöüß", false), "&Auml;&Ouml;&Uuml;&auml;&ouml;&uuml;&szlig;");
    EXPECT_EQ(HtmlKodieren("Øø", false), "&Oslash;&oslash;");
    EXPECT_EQ(HtmlKodieren("àèìòù", false), "&agrave;&egrave;&igrave;&ograve;&ugrave;");
    EXPECT_EQ(HtmlKodieren("\x96\x97\xA0>", false), "&ndash;&mdash;&nbsp;&gt;");
    // Quotation marks and other accented letters stay as they are.
    EXPECT_EQ(HtmlKodieren("\"é'á\"", false), "\"é'á\"");
    // Empty input stays empty even with space protection on.
    EXPECT_EQ(HtmlKodieren("", true), "");
}
