/*
 * Runs whole reads and writes against a fake radio whose four password bytes are set per case, and
 * checks whether the transfer goes on, asks for the password, or ends in a password failure. Each
 * case runs twice, once as a read and once as a write, each time on a fresh Bench. The password
 * can be given beforehand through the engine, or typed at the prompt through the scripted dialogs.
 * A second test checks that a password typed once is kept by the engine for the next transfer.
 */
#include "transfer_bench.h"

#include <gtest/gtest.h>

namespace r4mxt::testing {
namespace {

using link::CommOperation;

struct PasswordCase {
    const char* name;
    Bytes radioBytes;                 // radio addresses 0x0ABC..0x0ABF
    std::string enteredBefore;        // through the password command, before the transfer
    std::optional<std::string> typed; // at the prompt; nullopt = Cancel
    // True when the transfer completes; false when it ends in the password failure message.
    bool opens;
    // True when the password question is shown at all.
    bool prompts;
};

class PasswordTest : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(PasswordTest, DecidesWhetherTheTransferGoesOn) {
    const PasswordCase& c = GetParam();
    for (CommOperation operation : {CommOperation::Read, CommOperation::Write}) {
        SCOPED_TRACE(operation == CommOperation::Read ? "read" : "write");
        Bench bench;
        bench.GiveDocumentOneChannel();
        bench.RememberDocument();
        bench.radio.SetPassword(c.radioBytes);
        // EnteredPassword hands back a reference, so assigning to it stands in for the password
        // command run before the transfer.
        bench.engine.EnteredPassword() = c.enteredBefore;
        bench.dialogs.typedPassword = c.typed;
        const bool read = operation == CommOperation::Read;
        ASSERT_TRUE(read ? bench.operations.StartRead() : bench.operations.StartWrite());
        bench.Run();

        EXPECT_FALSE(bench.engine.IsBusy());
        EXPECT_FALSE(bench.host.open);
        EXPECT_EQ(bench.dialogs.Saw("askPassword"), c.prompts);
        EXPECT_EQ(bench.dialogs.Saw("passwordFailure"), !c.opens);
        const std::string completed = read ? "completed:1" : "completed:2";
        EXPECT_EQ(bench.dialogs.Saw(completed), c.opens);
        // An answer at the prompt restarts from the handshake without a question.
        EXPECT_EQ(bench.radio.HandshakeCount(), c.opens && c.prompts ? 2 : 1);
        EXPECT_FALSE(bench.dialogs.Saw("askRetry"));
        // A refused password stops the transfer after the password block alone: no data read,
        // nothing written, and the document as remembered.
        if (!c.opens) {
            EXPECT_TRUE(bench.DocumentUntouched());
            EXPECT_TRUE(bench.radio.BlockWrites().empty());
            EXPECT_EQ(bench.radio.ReadRequests().size(), 1u); // the password block alone
        }
    }
}

// A password that fills all four bytes of the block.
const Bytes kDigits = {'1', '2', '3', '4'};

// All-0xFF and a leading NUL both count as no password, whatever was entered. 0xFF after
// characters pads a shorter password, so "ab" opens but "abc" does not. Blanks typed after the
// password at the prompt are ignored, and letters must match in case. The last argument names each
// instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordTest,
    ::testing::Values(
        PasswordCase{"none_ff", {0xFF, 0xFF, 0xFF, 0xFF}, "", std::nullopt, true, false},
        PasswordCase{"none_leading_nul", {0x00, 'A', 'B', 'C'}, "xyz", std::nullopt, true, false},
        PasswordCase{"right_beforehand", kDigits, "1234", std::nullopt, true, false},
        PasswordCase{"wrong_then_cancel", kDigits, "9999", std::nullopt, false, true},
        PasswordCase{"empty_then_cancel", kDigits, "", std::nullopt, false, true},
        PasswordCase{"typed_at_prompt", kDigits, "", "1234", true, true},
        PasswordCase{"typed_with_trailing_blanks", kDigits, "", "1234  ", true, true},
        PasswordCase{"typed_wrong", kDigits, "", "4321", false, true},
        PasswordCase{"two_characters", {'a', 'b', 0xFF, 0xFF}, "ab", std::nullopt, true, false},
        PasswordCase{
            "two_characters_and_a_third", {'a', 'b', 0xFF, 0xFF}, "abc", std::nullopt, false, true},
        PasswordCase{"case_sensitive", {'A', 'b', '1', '2'}, "ab12", std::nullopt, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PasswordRunTest, PasswordTypedOnceServesTheRestOfTheRun) {
    Bench bench;
    bench.radio.SetPassword(kDigits);
    // A read takes the model word over from the image, so the image must carry the right one.
    const std::string model = "R4MXT";
    std::copy(model.begin(), model.end(), bench.radio.memory.begin() + 0xA51);
    // The band byte follows the five-character model at 0xA51; 3 is the band the other tests give
    // the document.
    bench.radio.memory[0xA56] = 3;
    bench.dialogs.typedPassword = "1234";
    ASSERT_TRUE(bench.operations.StartRead());
    bench.Run();
    // The first read asks once and takes the typed answer.
    ASSERT_EQ(bench.dialogs.CountOf("askPassword"), 1);

    ASSERT_TRUE(bench.operations.StartRead());
    bench.Run();
    // Still one prompt after a second read: the engine kept the password typed the first time.
    EXPECT_EQ(bench.dialogs.CountOf("askPassword"), 1);
    EXPECT_EQ(bench.dialogs.CountOf("completed:1"), 2);
}

} // namespace
} // namespace r4mxt::testing
