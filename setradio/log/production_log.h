#pragma once
// The production log: one record for every radio written, alone or in a group. The tool and
// the command-line tool reach it only through this interface, so that a shared database
// server can take the place of the local file later.
#include <optional>
#include <string>
#include <vector>

namespace r4mxt::setradio {

struct ProductionRecord {
    std::string time;          // UTC, "2026-12-13T05:20:01Z"
    std::string bench;         // the host name of the computer that wrote the radio
    int group = 0;             // 0: written alone; else the number of the group write
    int radioNumber = 0;       // 1.. within the group
    std::string model;         // read from the radio
    int band = 0;              // read from the radio
    std::string radioSerial;   // the radio's serial number before the write
    std::string written;       // "flag Radio" or "every field"
    std::string serialWritten; // every field: the serial number written
    std::string result;        // "written", "check failed", "communication error", "stopped"

    bool operator==(const ProductionRecord&) const = default;
};

class ProductionLog {
  public:
    virtual ~ProductionLog() = default;
    // A number for a new group write, above every group logged so far.
    virtual std::optional<int> newGroup() = 0;
    // Adds one record in a transaction of its own; false (and lastError()) when it failed.
    virtual bool add(const ProductionRecord& record) = 0;
    // Every record, oldest first; nothing when the log cannot be read (see lastError()).
    virtual std::optional<std::vector<ProductionRecord>> records() = 0;
    virtual std::string lastError() const = 0;
};

// The log as comma-separated values with a heading line, for a spreadsheet.
std::string ProductionLogCsv(const std::vector<ProductionRecord>& records);

} // namespace r4mxt::setradio
