#include "setradio/log/production_log.h"

namespace r4mxt::setradio {

namespace {

// A field in double quotes when it holds a separator, a quote or a line break; quotes doubled.
// A field that a spreadsheet would take for a formula gets a leading apostrophe.
std::string CsvField(const std::string& value) {
    std::string text = value;
    if (!text.empty() && std::string("=+-@").find(text.front()) != std::string::npos)
        text.insert(text.begin(), '\'');
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::string ProductionLogCsv(const std::vector<ProductionRecord>& records) {
    std::string csv = "Time,Bench,Group,Radio No.,Radio Type,Frequency,Radio Serial Number,"
                      "Written,Serial Number Written,Result\r\n";
    for (const ProductionRecord& r : records) {
        const std::string fields[] = {r.time,
                                      r.bench,
                                      std::to_string(r.group),
                                      std::to_string(r.radioNumber),
                                      r.model,
                                      std::to_string(r.band),
                                      r.radioSerial,
                                      r.written,
                                      r.serialWritten,
                                      r.result};
        bool first = true;
        for (const std::string& field : fields) {
            if (!first)
                csv += ',';
            csv += CsvField(field);
            first = false;
        }
        csv += "\r\n";
    }
    return csv;
}

} // namespace r4mxt::setradio
