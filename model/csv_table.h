#pragma once
// Comma-separated text: records with the line each starts on, and lines written back with
// quotes where a cell needs them.
#include <string>
#include <string_view>
#include <vector>

namespace r4mxt {

struct CsvRecord {
    int line = 0; // 1-based line of the file the record starts on
    std::vector<std::string> cells;
};

// The records of a CSV text. A leading byte-order mark is skipped; so are empty lines and
// lines that begin with '#'. A quoted cell may hold commas, doubled quotes and line breaks;
// "\r\n" and "\n" both end a line.
std::vector<CsvRecord> ParseCsv(std::string_view text);

// One line of cells joined by commas and ended by "\n"; a cell holding a comma, a quote or a
// line break is quoted.
std::string CsvLine(const std::vector<std::string>& cells);

} // namespace r4mxt
