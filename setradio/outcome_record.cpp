/*
 * Turns the engine's RadioOutcome into a ProductionRecord, adding the bench, the UTC time and the
 * group number, which the outcome does not carry.
 */
#include "setradio/outcome_record.h"

namespace r4mxt::setradio {

namespace {

// Gives the text for the result column. A value outside the four enumerators passes through the
// switch and yields an empty string.
const char* ResultText(RadioResult result) {
    switch (result) {
    case RadioResult::Written:
        return "written";
    case RadioResult::CheckFailed:
        return "check failed";
    case RadioResult::CommunicationError:
        return "communication error";
    case RadioResult::Stopped:
        return "stopped";
    }
    return "";
}

} // namespace

ProductionRecord RecordOfOutcome(const RadioOutcome& outcome, int group, const std::string& bench,
                                 const std::string& utcTime) {
    ProductionRecord record;
    record.time = utcTime;
    record.bench = bench;
    // A radio written alone is logged with group 0, whatever number the caller passed.
    record.group = outcome.inGroup ? group : 0;
    record.radioNumber = outcome.radioNumber;
    record.model = outcome.model;
    record.band = outcome.band;
    record.radioSerial = outcome.radioSerial;
    record.written = outcome.everyField ? "every field" : "flag Radio";
    record.serialWritten = outcome.serialWritten;
    record.result = ResultText(outcome.result);
    return record;
}

} // namespace r4mxt::setradio
