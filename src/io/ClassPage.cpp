// The class page's HTML: header and counts, the efficiency chart as inline SVG, the table with
// a picture per design, and the sorting script; the print style fits the table to landscape pages.
#include "io/ClassPage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "io/TextFormat.h"

namespace {

// Builds the whole page as one string. ClassPageHtml writes the head, the counts and the table
// headings itself, and calls AppendChart for the figure and AppendRow for each design, both of
// which append to the same string. Titles, counts, column names, fields and captions pass through
// EscapedHtml on the way in, and PNG bytes through Base64. Style and Script find their targets by
// the class names, the data-sort attribute and the table id that the C++ code writes, so a name
// changed in one place must be changed in the others.
constexpr const char *Style = R"(
:root { color-scheme: light; }
body { font: 14px/1.4 system-ui, sans-serif; margin: 1.5em; color: #111; background: #fff; }
h1 { font-size: 1.6em; margin: 0 0 .2em; }
.date { color: #555; margin: 0 0 .8em; }
.counts { display: flex; flex-wrap: wrap; gap: .4em 1.6em; margin: 0 0 1em; padding: 0; list-style: none; }
.counts b { font-size: 1.3em; margin-right: .25em; }
figure { margin: 0; }
figure.chart { margin: 0 0 1.2em; }
figure.chart svg { max-width: 100%; height: auto; border: 1px solid #ccc; background: #fafafa; }
figure.chart .bar { fill: #3b6fb6; }
figure.chart text { font: 11px sans-serif; fill: #333; }
table { border-collapse: collapse; font-size: 12px; }
th, td { border: 1px solid #bbb; padding: 3px 5px; vertical-align: top; text-align: left; }
th { background: #e8edf4; cursor: pointer; user-select: none; white-space: nowrap; }
th[aria-sort="ascending"]::after { content: " \25B2"; }
th[aria-sort="descending"]::after { content: " \25BC"; }
td.number { text-align: right; font-variant-numeric: tabular-nums; }
td.long { min-width: 10em; max-width: 22em; }
td.picture img { width: 160px; height: auto; display: block; image-rendering: auto; }
td.picture figcaption { max-width: 160px; color: #a00; font-size: 11px; }
tr.unreadable td { background: #fdecec; }
tr.fails td.verdict { color: #a00; font-weight: bold; }
tr.passes td.verdict { color: #070; font-weight: bold; }
@media print {
  @page { size: landscape; margin: 10mm; }
  body { margin: 0; font-size: 10px; }
  th { cursor: auto; }
  th::after { content: "" !important; }
  table { font-size: 9px; width: 100%; }
  thead { display: table-header-group; }
  tr, figure.chart { break-inside: avoid; }
  td.picture img { width: 110px; }
  figure.chart svg { width: 160mm; }
  th, tr.unreadable td { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
}
)";

// Clicking a heading sorts by its column, numbers as numbers and empty cells last; a second
// click turns the order round.
constexpr const char *Script = R"(
(function () {
  const table = document.getElementById('designs');
  const body = table.tBodies[0];
  const value = (row, column) => row.cells[column].dataset.sort ?? row.cells[column].textContent.trim();
  table.tHead.querySelectorAll('th').forEach((heading, column) => {
    heading.addEventListener('click', () => {
      const ascending = heading.getAttribute('aria-sort') !== 'ascending';
      table.tHead.querySelectorAll('th').forEach((other) => other.removeAttribute('aria-sort'));
      heading.setAttribute('aria-sort', ascending ? 'ascending' : 'descending');
      const rows = Array.from(body.rows);
      rows.sort((a, b) => {
        const x = value(a, column), y = value(b, column);
        if (x === '' || y === '') return (x === '') - (y === '');
        const p = Number(x), q = Number(y);
        const order = Number.isFinite(p) && Number.isFinite(q) ? p - q : x.localeCompare(y, undefined, { numeric: true });
        return ascending ? order : -order;
      });
      rows.forEach((row) => body.appendChild(row));
    });
  });
})();
)";

// True only when ReadDecimal uses up the whole text, so "12.5" counts and "12.5 in" does not.
// Empty text is ruled out first, since zero characters read would equal its size.
bool IsNumber(const std::string &text) {
    return !text.empty() && ReadDecimal(text).length == text.size();
}

// Finds a row's field by column name rather than by position. A column the page lacks gives an
// index one past the last column, which a row with one field per column does not have, so the
// empty string is returned. That string is static because the caller receives a reference.
const std::string &Field(const ClassPage &page, const ClassPageRow &row, const std::string &column) {
    static const std::string none;
    const auto at = std::find(page.columns.begin(), page.columns.end(), column);
    const size_t index = static_cast<size_t>(at - page.columns.begin());
    return index < row.fields.size() ? row.fields[index] : none;
}

// "rules_ok" is shown as "rules ok"; the data-column attribute keeps the name with its underscore.
std::string Heading(const std::string &column) {
    std::string shown = column;
    std::replace(shown.begin(), shown.end(), '_', ' ');
    return shown;
}

// One bar per design with an efficiency, highest first, with a scale of five steps.
void AppendChart(std::string &html, const ClassPage &page) {
    std::vector<std::pair<float, std::string>> bars;
    for (const ClassPageRow &row : page.rows) {
        // Infinite and NaN values are left out: NaN would break the ordering the sort needs, and
        // infinity the scale. The first field is the file name, and at() throws for a row without
        // fields.
        if (row.efficiency && std::isfinite(*row.efficiency)) bars.emplace_back(*row.efficiency, row.fields.at(0));
    }
    html += "<figure class=\"chart\"><figcaption>Efficiency (grams-force of breaking load per gram of "
            "structure), highest first</figcaption>\n";
    // Everything below needs at least one bar: front() is read for the scale and the slot width
    // divides by the count. The figure is closed here before returning.
    if (bars.empty()) {
        html += "<p>No design has an efficiency.</p></figure>\n";
        return;
    }
    // A stable sort keeps designs of equal efficiency in input order.
    std::stable_sort(bars.begin(), bars.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    // Up to 30 bars carry their file's name; more would crowd it, and each bar tells it on hover.
    const bool labelled = bars.size() <= 30;
    // Sizes in viewBox units. The bottom margin grows from 20 to 90 to hold the slanted names, and
    // the height grows with it (240 or 310), so the plot itself is 210 high either way.
    const double width = 800, left = 56, bottom = labelled ? 90 : 20, top = 10, height = 220 + bottom;
    // The floor keeps the logarithm and the divisions below away from zero when the best
    // efficiency is 0.
    const double highest = std::max(1e-6, static_cast<double>(bars.front().first));
    // A round step (1, 2 or 5 times a power of ten) giving about five lines.
    const double raw = highest / 5, power = std::pow(10.0, std::floor(std::log10(raw)));
    // For a highest value of 870, raw is 174 and power 100; the ratio 1.74 is over 1 but not over
    // 2, so the step is 200.
    const double step = raw / power <= 1 ? power : raw / power <= 2 ? 2 * power : raw / power <= 5 ? 5 * power : 10 * power;
    // Rounds up to a whole number of steps so that the tallest bar stays inside the plot: 870 with
    // a step of 200 gives 1000.
    const double scaleTop = std::ceil(highest / step) * step;
    const double plotHeight = height - bottom - top, plotWidth = width - left - 8;
    // SVG's y grows downwards, so the scale is turned over: scaleTop lands at 10 and zero at 220.
    const auto y = [&](double v) { return top + plotHeight * (1 - v / scaleTop); };
    const std::string tall = FormatFixed(height, 0, 0);
    html += "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" viewBox=\"0 0 800 " + tall +
            "\" width=\"800\" height=\"" + tall + "\" aria-label=\"Efficiency of each design\">\n";
    // The half step of slack keeps the top line when repeated addition leaves v slightly above
    // scaleTop.
    for (double v = 0; v <= scaleTop + step / 2; v += step) {
        const std::string at = FormatFixed(y(v), 0, 1);
        // The label is set left of the axis and ends 6 units before it. Narrowing v to float drops
        // the small error that the additions gather, so 0.30000000000000004 is labelled as the
        // float nearest 0.3.
        html += "<line x1=\"" + FormatFixed(left, 0, 0) + "\" x2=\"" + FormatFixed(width - 8, 0, 0) + "\" y1=\"" + at +
                "\" y2=\"" + at + "\" stroke=\"#ccc\"/><text x=\"" + FormatFixed(left - 6, 0, 0) + "\" y=\"" + at +
                "\" dy=\"4\" text-anchor=\"end\">" + ShortestFloat(static_cast<float>(v)) + "</text>\n";
    }
    const double slot = plotWidth / static_cast<double>(bars.size());
    // A bar takes 80% of its slot and the rest is the gap. Ten bars have slots of 73.6 and bars of
    // 58.88. The minimum of 0.5 keeps bars visible when there are very many.
    const double barWidth = std::max(0.5, slot * 0.8);
    for (size_t i = 0; i < bars.size(); ++i) {
        const double value = bars[i].first;
        // Half the gap goes on either side, which centres the bar in its slot.
        const double x = left + slot * static_cast<double>(i) + (slot - barWidth) / 2;
        // A rect is placed by its top edge, so y is the value's height on the scale and the height
        // attribute is the distance from there down to the zero line. The title element is what a
        // browser shows on hover, with the first field in full.
        html += "<rect class=\"bar\" x=\"" + FormatFixed(x, 0, 2) + "\" y=\"" + FormatFixed(y(value), 0, 2) +
                "\" width=\"" + FormatFixed(barWidth, 0, 2) + "\" height=\"" +
                FormatFixed(y(0) - y(value), 0, 2) + "\"><title>" + EscapedHtml(bars[i].second) + ": " +
                ShortestFloat(bars[i].first) + "</title></rect>\n";
        if (!labelled) continue;
        // Directories are dropped for the label; the hover text above still has them.
        const std::string name = std::filesystem::path(bars[i].second).filename().string();
        // The anchor lies 6 units under the zero line at the bar's middle. With text-anchor "end"
        // and the turn of -40 degrees, the name rises from the lower left and finishes under its
        // bar.
        const std::string at = FormatFixed(x + barWidth / 2, 0, 2) + " " + FormatFixed(y(0) + 6, 0, 2);
        // A name of 18 bytes is kept whole; a longer one becomes its first 17 and three dots.
        // Cutting comes before escaping, so a character reference such as &amp; is not cut in two.
        html += "<text class=\"name\" text-anchor=\"end\" transform=\"translate(" + at + ") rotate(-40)\">" +
                EscapedHtml(name.size() > 18 ? name.substr(0, 17) + "..." : name) + "</text>\n";
    }
    html += "<text x=\"792\" y=\"24\" text-anchor=\"end\">" +
            std::to_string(bars.size()) + (bars.size() == 1 ? " design" : " designs") + "</text>\n";
    html += "</svg></figure>\n";
}

// Writes one table row: first the picture cell, then a cell for each of the page's columns. The
// row's own class carries the outcome, and the style colours its cells from that.
void AppendRow(std::string &html, const ClassPage &page, const ClassPageRow &row) {
    const std::string &outcome = Field(page, row, "outcome");
    const std::string &passes = Field(page, row, "passes");
    std::string classes = outcome == "unreadable" ? "unreadable" : "";
    // An empty "passes" field gives neither class, "1" gives passes and any other text gives
    // fails. The blank is added only after "unreadable", so a row may carry both classes.
    if (!passes.empty()) classes += std::string(classes.empty() ? "" : " ") + (passes == "1" ? "passes" : "fails");
    html += classes.empty() ? "<tr>" : "<tr class=\"" + classes + "\">";
    // The empty data-sort makes the script treat every picture cell as empty. Without it the
    // script would fall back to the cell's text and sort this column by caption.
    html += "<td class=\"picture\" data-sort=\"\">";
    // A caption without a picture still gets its figure, so the reason a design has no image is
    // shown.
    if (!row.picturePng.empty() || !row.caption.empty()) {
        html += "<figure>";
        if (!row.picturePng.empty()) {
            html += "<img alt=\"" + EscapedHtml(row.fields.at(0)) + "\" src=\"data:image/png;base64," +
                    Base64(row.picturePng) + "\">";
        }
        if (!row.caption.empty()) html += "<figcaption>" + EscapedHtml(row.caption) + "</figcaption>";
        html += "</figure>";
    }
    html += "</td>";
    // The loop runs over the columns and not the fields, because the script picks cells by heading
    // position: a short row must still have a cell under each heading.
    for (size_t c = 0; c < page.columns.size(); ++c) {
        // One branch is a temporary, so the conditional yields a copy, and binding it to the
        // reference keeps it alive until the end of this pass.
        const std::string &field = c < row.fields.size() ? row.fields[c] : std::string();
        const std::string &column = page.columns[c];
        std::string cellClass = IsNumber(field) ? "number" : "";
        // Later choices override earlier ones: "1" in "passes" is a number but gets the verdict
        // class. The colour of both verdict columns comes from the row's class, so "rules_ok" is
        // coloured by "passes" and not by its own value.
        if (column == "passes" || column == "rules_ok") cellClass = "verdict";
        if (column == "message" || column == "violations" || column == "same_as") cellClass = "long";
        html += cellClass.empty() ? "<td>" : "<td class=\"" + cellClass + "\">";
        html += EscapedHtml(field) + "</td>";
    }
    html += "</tr>\n";
}

}  // namespace

// Goes through the text once, so the ampersands it writes are not escaped again. With both kinds
// of quote replaced, the result fits in quoted attributes as well as between tags. Other bytes,
// UTF-8 sequences among them, are copied unchanged.
std::string EscapedHtml(const std::string &text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Packs each three bytes into 24 bits and writes them as four digits of six bits. "Ma" has one
// byte too few: its 16 bits are filled up with zeros and give "TWE", then one "=" completes the
// group.
std::string Base64(const std::string &bytes) {
    static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Rounds up to whole groups: 4 bytes make 2 groups and 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        // Where char is signed, a byte from 0x80 up is negative; without the cast to unsigned char
        // its sign bits would spill over the rest of the group.
        uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1) group |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
        text += Digits[group >> 18 & 63];
        text += Digits[group >> 12 & 63];
        // The third digit needs a second byte and the fourth a third one; "=" stands in for a
        // digit that has none.
        text += left > 1 ? Digits[group >> 6 & 63] : '=';
        text += left > 2 ? Digits[group & 63] : '=';
    }
    return text;
}

std::string ClassPageHtml(const ClassPage &page) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<meta name=\"generator\" content=\"gantrywork-cli 1.77\">\n<title>";
    // Style goes in as it is, since HTML does not decode character references inside a style
    // element; the same holds for the script below.
    html += EscapedHtml(page.title) + "</title>\n<style>" + Style + "</style>\n</head>\n<body>\n<header>\n<h1>" +
            EscapedHtml(page.title) + "</h1>\n<p class=\"date\">" + EscapedHtml(page.dateLine) +
            "</p>\n<ul class=\"counts\">\n";
    for (const auto &[label, value] : page.counts) {
        html += "<li><b>" + EscapedHtml(value) + "</b>" + EscapedHtml(label) + "</li>\n";
    }
    html += "</ul>\n</header>\n";
    AppendChart(html, page);
    // The script looks the table up by this id. The picture heading comes first because AppendRow
    // writes the picture cell first, and the script matches headings to cells by position.
    html += "<table id=\"designs\">\n<thead><tr><th data-column=\"picture\">picture</th>";
    for (const std::string &column : page.columns) {
        html += "<th data-column=\"" + EscapedHtml(column) + "\">" + EscapedHtml(Heading(column)) + "</th>";
    }
    html += "</tr></thead>\n<tbody>\n";
    for (const ClassPageRow &row : page.rows) AppendRow(html, page, row);
    // The script runs as soon as the browser reaches it and looks for the table at once, so it
    // must come after the table.
    html += "</tbody>\n</table>\n<script>";
    html += Script;
    html += "</script>\n</body>\n</html>\n";
    return html;
}
