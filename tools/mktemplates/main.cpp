// r4mxt_mktemplates PROGRAM_DIR: writes "dec.tbl" and "Init/R4MXT_<band>.dat" with their side
// files for the four bands into the program directory.
#include "shipped_data.h"

#include "model/band.h"
#include "model/channels.h"
#include "model/datafile.h"
#include "model/initial_values.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;
using namespace r4mxt;

namespace {

// Builds the band's document from the initial values and adds the template channels, numbered from
// 1. It then saves the document as <kModelWord>_<band>.dat in the Init folder. A false or zero
// result from SaveDataFile counts as success.
bool WriteBandTemplate(const fs::path& initFolder, int bandIndex) {
    ProgramState state;
    state.SetBand(BandTextFromIndex(bandIndex));
    SetInitialValues(state);
    const std::vector<std::string> channels = mktemplates::TemplateChannels(bandIndex);
    for (std::size_t i = 0; i < channels.size(); ++i)
        AddChannel(state, static_cast<int>(i) + 1, channels[i]);
    // Narrow channels: the raster of today's licences.
    for (int slot = 0; slot < state.Doc.ChannelCount; ++slot)
        state.Doc.ChannelList[static_cast<std::size_t>(slot)].Spacing = 0;
    // The VFO record gets the same narrow spacing as every channel slot.
    state.Side.VfoRecord.Spacing = 0;
    state.DocumentPath =
        (initFolder / (std::string(kModelWord) + "_" + std::to_string(bandIndex) + ".dat"))
            .string();
    return !SaveDataFile(state);
}

} // namespace

// Exit codes are 2 for wrong usage, 1 for a folder or file that could not be made, and 0 when
// dec.tbl and all four templates are written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: r4mxt_mktemplates PROGRAM_DIR\n");
        return 2;
    }
    const fs::path programDir = argv[1];
    std::error_code error;
    // An Init folder that already exists is not an error. The error_code form reports a failure
    // here instead of throwing.
    fs::create_directories(programDir / "Init", error);
    if (error) {
        std::fprintf(stderr, "cannot create %s\n", (programDir / "Init").c_str());
        return 1;
    }
    // dec.tbl is written first. Any failure exits at once, so files written before it remain and
    // later ones are not written.
    if (!WriteFileAtomically(programDir / "dec.tbl", mktemplates::DcsTableBytes())) {
        std::fprintf(stderr, "cannot write %s\n", (programDir / "dec.tbl").c_str());
        return 1;
    }
    // Band indexes run from 0 to 3. Index 3 gets the fixed PMR446 channel list rather than
    // channels spread between the band edges.
    for (int band = 0; band < 4; ++band) {
        if (!WriteBandTemplate(programDir / "Init", band)) {
            std::fprintf(stderr, "cannot write the template of band %d\n", band);
            return 1;
        }
    }
    return 0;
}
