#pragma once
// Readable test failure output for the data model's result values.
#include "model/messages.h"

#include <ostream>

namespace r4mxt {

inline void PrintTo(const Failure& failure, std::ostream* os) {
    *os << MessageText(failure.headline, 1);
    if (failure.cause)
        *os << " / " << MessageText(*failure.cause, 1);
}

} // namespace r4mxt
