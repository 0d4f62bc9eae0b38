/*
 * Reads and writes CSV text. ParseCsv walks the text one character at a time with two states,
 * quoted and comment, and collects cells into records that carry the line on which they start. It
 * strips a leading UTF-8 byte order mark, skips lines that are empty or start with '#', accepts LF
 * and CRLF line ends, and allows commas, quotes and line breaks inside quoted cells. CsvLine does
 * the reverse for one row, quoting only the cells that need it.
 */
#include "csv_table.h"

namespace r4mxt {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSkipped(const CsvRecord& record) {
    // One-cell records that are empty or start with '#' are dropped: blank lines, and also a lone
    // quoted cell such as "#x".
    return record.cells.size() == 1 && (record.cells[0].empty() || record.cells[0].front() == '#');
}

} // namespace

std::vector<CsvRecord> ParseCsv(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::vector<CsvRecord> records;
    CsvRecord current{1, {std::string()}};
    int line = 1;
    bool quoted = false;
    bool comment = false; // a line that begins with '#' is skipped whole, quotes and all
    auto finishRecord = [&] {
        if (!comment && !IsSkipped(current))
            records.push_back(std::move(current));
        // line has already been advanced past the '\n', so the new record gets the number of the
        // following line.
        current = CsvRecord{line, {std::string()}};
        comment = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Counted before anything else, so line breaks inside quoted cells and comments also
        // advance the line.
        if (c == '\n')
            ++line;
        if (comment) {
            if (c == '\n')
                finishRecord();
            continue;
        }
        std::string& cell = current.cells.back();
        if (quoted) {
            // A doubled quote inside a quoted cell is one literal quote: "a""b" gives a"b.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell.push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell.push_back(c);
            }
            continue;
        }
        // '#' starts a comment only as the first character of a row.
        if (c == '#' && current.cells.size() == 1 && cell.empty()) {
            comment = true;
        } else if (c == '"' && cell.empty()) {
            quoted = true;
        } else if (c == ',') {
            current.cells.emplace_back();
        } else if (c == '\n') {
            finishRecord();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // the "\n" that follows ends the line
        } else {
            cell.push_back(c);
        }
    }
    // Keeps a last row that has no final line break; an empty last line is dropped by IsSkipped.
    finishRecord();
    return records;
}

std::string CsvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += ',';
        const std::string& cell = cells[i];
        // Only cells holding a comma, quote, CR or LF are quoted, with inner quotes doubled: a"b
        // becomes "a""b".
        if (cell.find_first_of(",\"\r\n") == std::string::npos) {
            line += cell;
            continue;
        }
        line += '"';
        for (const char c : cell) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    // Each row ends with LF alone.
    line += '\n';
    return line;
}

} // namespace r4mxt
