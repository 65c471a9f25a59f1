/*
 * Checks html_codeer: the five special characters become entities, while an ampersand that already
 * starts a named, decimal or hexadecimal reference ending in a semicolon is kept. An ampersand
 * followed by nothing valid, such as &; or &#; or &1a;, is escaped.
 */
#include "output/Htmltekst.h"

#include <gtest/gtest.h>

using Htmltekst::html_codeer;

TEST(Htmltekst, PlainTextsAreEscapedAndStoredReferencesKept)
{
    const struct {
        const char* in;
        const char* uit;
    } gevallen[] = {
        {"Jansen & Zn", "Jansen &amp; Zn"},
        {"<script>x</script>", "&lt;script&gt;x&lt;/script&gt;"},
        {"O'Brien \"Bo\"", "O&#39;Brien &quot;Bo&quot;"},
        {"Caf&eacute; &nbsp;&#233;&#xE9;", "Caf&eacute; &nbsp;&#233;&#xE9;"},
        {"&;", "&amp;;"},
        {"a &b c;", "a &amp;b c;"},
        {"&#;&#x;&", "&amp;#;&amp;#x;&amp;"},
        {"&1a;", "&amp;1a;"},
        {"", ""},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(html_codeer(QString::fromUtf8(g.in)), QString::fromUtf8(g.uit)) << g.in;
}
