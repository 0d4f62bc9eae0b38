#pragma once
// The contents of the data files shipped with the program.
#include "model/file_io.h"

#include <string>
#include <vector>

namespace r4mxt::mktemplates {

// 107 bytes: byte i is the low byte of the value of the DCS code i + 1, its digits read as
// an octal number ("023" gives 19).
Bytes DcsTableBytes();
// The receive frequencies (MHz texts) of the channels a new document in the band starts with.
std::vector<std::string> TemplateChannels(int bandIndex);

} // namespace r4mxt::mktemplates
