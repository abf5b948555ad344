/*
 * Checks the in-memory connection pair and the helper that thins out bursts of messages, using
 * recording contexts as the receiving ends. Sent messages wait in the sender until its own Poll
 * delivers them, so each test polls the sender before it looks at the receiver. The helper takes
 * its time from the values passed to Update, so no test has to sleep.
 */
#include "net/socket/CacheConnectionHelper.h"
#include "net/socket/TransferConnection.h"

#include "SocketTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace SocketTest;
using Net::TransferConnection;

TEST(TransferConnection, DeliversSentMessagesToThePeerInOrderOnTheSendersPoll) {
    auto [a, b] = TransferConnection::CreatePair();
    RecordingContext contextA, contextB;
    a->SetContext(&contextA);
    b->SetContext(&contextB);
    a->Send(Json{{"n", 1}});
    a->Send(Json{{"n", 2}});
    b->Poll();
    EXPECT_TRUE(contextB.Messages.empty()) << "the receiver's poll does not move the sender's messages";
    a->Poll();
    EXPECT_EQ(contextB.Messages, (std::vector<Json>{{{"n", 1}}, {{"n", 2}}}));
    EXPECT_TRUE(contextA.Messages.empty());
    EXPECT_EQ(a->PendingCount(), 0u);
}

TEST(TransferConnection, CloseTellsBothEnds) {
    auto [a, b] = TransferConnection::CreatePair();
    RecordingContext contextA, contextB;
    a->SetContext(&contextA);
    b->SetContext(&contextB);
    a->Close();
    // No Poll comes before these counts: closing reports to both ends at once.
    EXPECT_EQ(contextA.ClosedCount, 1);
    EXPECT_EQ(contextB.ClosedCount, 1);
}

TEST(CacheConnectionHelper, SendsTheFirstOfABurstAtOnceAndOnlyTheLastAfterTheCacheTime) {
    auto [sender, receiver] = TransferConnection::CreatePair();
    RecordingContext received;
    receiver->SetContext(&received);
    Net::CacheConnectionHelper helper(sender.get());

    helper.Update(10.0);
    for (int i = 0; i < 5; ++i) {
        helper.Send("Move", Json{{"n", i}});
        // The updates run from 10.03 to 10.15, so n=0 goes out at once and n=1 to n=4 replace one
        // another while waiting.
        helper.Update(10.0 + 0.03 * (i + 1)); // all within 0.2 s of the first
    }
    helper.Send("Chat", Json{{"text", "hi"}}); // another type is not held back
    sender->Poll();
    EXPECT_EQ(received.Messages, (std::vector<Json>{{{"n", 0}}, {{"text", "hi"}}}));

    helper.Update(10.2);
    sender->Poll();
    ASSERT_EQ(received.Messages.size(), 3u);
    EXPECT_EQ(received.Messages[2], (Json{{"n", 4}}));

    helper.Update(11.0);
    sender->Poll();
    EXPECT_EQ(received.Messages.size(), 3u) << "nothing is sent twice";
}

} // namespace
