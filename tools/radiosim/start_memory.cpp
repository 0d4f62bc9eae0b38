/*
 * Builds the memory the simulated radio starts from: an image file as it is, a data file packed as
 * a write would send it with the identity block put in, or all 0xFF with the identity block. The
 * password option is applied last to any of them. SaveMemory hands all 4096 bytes to
 * WriteFileAtomically.
 */
#include "start_memory.h"

#include "model/datafile.h"
#include "model/file_io.h"
#include "model/image.h"
#include "model/messages.h"

#include <algorithm>
#include <stdexcept>

namespace r4mxt::radiosim {

namespace {

// A programmed radio keeps its identity at 0x0A50 (a write sends it back there, with the band
// byte of the document written); a new radio has it from the factory.
void PutIdentity(Memory& memory, const RadioIdentity& identity, bool withBand) {
    const Bytes reply = IdentityReply(identity);
    for (std::size_t i = 0; i < reply.size(); ++i)
        if (withBand || image::kIdentity + static_cast<int>(i) != image::kIdentityBand)
            memory[image::kIdentity + i] = reply[i];
}

} // namespace

Memory LoadStartMemory(const SimOptions& options) {
    Memory memory;
    memory.fill(0xFF);
    if (!options.imageFile.empty()) {
        const auto bytes = ReadFileBytes(options.imageFile);
        // A missing file or one of any other size is refused rather than loaded in part.
        if (!bytes || bytes->size() != memory.size())
            throw std::runtime_error("--image needs a readable file of exactly 4096 bytes: " +
                                     options.imageFile);
        std::copy(bytes->begin(), bytes->end(), memory.begin());
    } else if (!options.dataFile.empty()) {
        ProgramState state;
        state.DocumentPath = options.dataFile;
        if (const auto error = OpenDataFile(state).error)
            throw std::runtime_error("--data " + options.dataFile + ": " + MessageText(*error, 1));
        // The image is cleared before packing; bytes the packing does not set keep the cleared
        // value.
        ClearImage(state.Image);
        PackImage(state);
        memory = state.Image;
        PutIdentity(memory, options.identity, false);
    } else {
        PutIdentity(memory, options.identity, true);
    }
    // Applied last, so it also replaces a password held in the image or data file.
    if (options.password)
        SetPassword(memory, *options.password);
    return memory;
}

bool SaveMemory(const std::string& path, const Memory& memory) {
    return WriteFileAtomically(path, Bytes(memory.begin(), memory.end()));
}

} // namespace r4mxt::radiosim
