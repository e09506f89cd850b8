// The class page: one self-contained HTML file of a graded batch (pictures as data URIs, the
// style and the few lines of script inline), a sortable table, a chart and print styles.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ClassPageRow {
    std::vector<std::string> fields;     // one per column, in the columns' order
    std::string picturePng;              // the design's picture as PNG bytes; empty for none
    std::string caption;                 // under the picture: why the analysis stopped
    std::optional<float> efficiency;     // the chart's bar; none for a design without one
};

struct ClassPage {
    std::string title;
    std::string dateLine;
    std::vector<std::pair<std::string, std::string>> counts;   // label, value
    std::vector<std::string> columns;    // the table's headings
    std::vector<ClassPageRow> rows;      // in input order; the file name is the first field
};

std::string ClassPageHtml(const ClassPage &page);

// The text with &, <, >, " and ' written as character references.
std::string EscapedHtml(const std::string &text);
// RFC 4648 base64 with padding, as a data URI takes it.
std::string Base64(const std::string &bytes);
