// The class page's HTML: base64 as RFC 4648 gives it, names escaped, and the chart's bars.
#include <gtest/gtest.h>

#include <string>

#include "io/ClassPage.h"

namespace {

// The search resumes one character after each match, so overlapping matches count separately: "aa"
// is found twice in "aaa".
size_t Count(const std::string &text, const std::string &part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Two fields match the two columns of the page in the test below; an efficiency of nullopt makes a
// row that gets no bar.
ClassPageRow Row(const std::string &file, std::optional<float> efficiency) {
    ClassPageRow row;
    row.fields = {file, "analysed"};
    row.efficiency = efficiency;
    return row;
}

}  // namespace

TEST(ClassPage, Base64AsTheStandardsVectors) {
    // Lengths 0 to 6 reach each remainder of three: one byte left over gives two padding signs,
    // two bytes give one.
    const std::pair<const char *, const char *> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto &[bytes, text] : cases) EXPECT_EQ(Base64(bytes), text) << bytes;
    // The length 3 is needed because a string built from the bare literal would end before the
    // zero byte. The 24 bits split into 63, 63, 56 and 0, which are '/', '/', '4' and 'A'.
    EXPECT_EQ(Base64(std::string("\xff\xfe\x00", 3)), "//4A");
}

TEST(ClassPage, NamesAndMessagesAreEscapedAndBarsGoHighestFirst) {
    ClassPage page;
    page.title = "Spring & <fall>";
    page.columns = {"file", "outcome"};
    // The efficiencies come in as 10, 30, 20, so bars left in input order would fail the
    // comparisons below.
    page.rows = {Row("low.gwd", 10.0f), Row("a<script>alert('x')</script>.gwd", 30.0f), Row("mid.gwd", 20.0f),
                 Row("none.gwd", std::nullopt)};
    page.rows[3].caption = "There are no supports on the structure!";
    const std::string html = ClassPageHtml(page);
    EXPECT_EQ(Count(html, "<script>"), 1u) << "only the page's own script";
    EXPECT_NE(html.find("a&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;.gwd"), std::string::npos);
    EXPECT_NE(html.find("<title>Spring &amp; &lt;fall&gt;</title>"), std::string::npos);
    EXPECT_EQ(Count(html, "<tr>"), 1u + 4u) << "the heading row and one row per input";
    EXPECT_NE(html.find("<figcaption>There are no supports on the structure!</figcaption>"), std::string::npos);
    // Three bars, highest first, each named in its title.
    EXPECT_EQ(Count(html, "<rect class=\"bar\""), 3u);
    const size_t high = html.find(".gwd: 30</title>"), middle = html.find("mid.gwd: 20</title>"),
                 low = html.find("low.gwd: 10</title>");
    // Checking low is enough: npos is the largest size_t, so a missing high or middle title fails
    // one of the two comparisons.
    ASSERT_NE(low, std::string::npos);
    EXPECT_LT(high, middle);
    EXPECT_LT(middle, low);
    EXPECT_EQ(html.find("http"), html.find("http://www.w3.org/2000/svg")) << "no address but the SVG namespace";
}
