#pragma once
// What a transfer waits for next. The values are the radio protocol's own state numbers, so a
// trace of the engine reads against the protocol's tables of read and write states.

namespace r4mxt::link {

enum class TransferState : int {
    Idle = 0,

    // The prelude of every operation: handshake, identity, acknowledge and, before programming
    // data, the password block and its acknowledge. A radio information read has no password
    // and goes from the identity straight to AwaitAckBeforeBlocks.
    AwaitHandshakeAck = 1,
    AwaitIdentity = 2,
    AwaitAckBeforePassword = 31,
    AwaitPasswordBlock = 32,
    AwaitAckBeforeBlocks = 3,

    // A read (and a radio information read): a data block, then the radio's answer to our
    // acknowledge. The test block of a read arrives in AwaitBlock too.
    AwaitBlock = 4,
    AwaitAckBeforeNextBlock = 5,

    // A write gives the same two numbers other meanings: the radio acknowledging a written
    // block (the information block too), and the radio acknowledging the test block.
    AwaitBlockAck = 4,
    AwaitTestBlockAck = 5,
    // Then the information block is read, acknowledged and written back.
    AwaitInfoBlock = 51,
    AwaitAckBeforeInfoWrite = 52,

    // Every operation: the end frame has gone out.
    AwaitEndAck = 69,
};

// The stages of a write: its blocks, then, when asked for, the verification, which reads the
// written range back through the read states and compares it with what was sent.
enum class TransferStage { Transfer, Verify };

} // namespace r4mxt::link
