#include "messages/Messages.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "messages/DistinctMessages.h"
#include "messages/MessageWatch.h"

namespace kelvara {
namespace {

TEST(Messages, SinkReceivesTextsInOrderAndPreviousSinkComesBack) {
    test::CapturedMessages outer;
    {
        test::CapturedMessages inner;
        ShowMessage("one");
        ShowMessage("two");
        EXPECT_EQ(inner.texts, (std::vector<std::string>{"one", "two"}));
    }
    ShowMessage("three");
    EXPECT_EQ(outer.texts, (std::vector<std::string>{"three"}));
}

TEST(Messages, ScopedCaptureHoldsBackUntilReleased) {
    test::CapturedMessages outer;
    {
        ScopedMessageCapture first;
        ShowMessage("held");
        EXPECT_EQ(first.Messages().size(), 1u);
        EXPECT_TRUE(outer.texts.empty());
        first.Discard();
    }
    {
        ScopedMessageCapture second;
        ShowMessage("kept");
        second.Release();
        EXPECT_TRUE(second.Empty());
        ShowMessage("after release, still captured");
        EXPECT_EQ(second.Messages().size(), 1u);
    }
    EXPECT_EQ(outer.texts, (std::vector<std::string>{"kept"}));
}

TEST(Messages, DistinctMessagesPassEachTextOnceInOrderOfFirstAppearance) {
    test::CapturedMessages outer;
    {
        DistinctMessages distinct;
        for (int i = 0; i < 1000; ++i) {
            ShowMessage("Residual tolerance not met in 100 iterations");
            ShowMessage("Jacobian invverse calc failed");
        }
        ShowMessage("Residual tolerance not met in 100 iterations");
        EXPECT_TRUE(outer.texts.empty()) << "held back until the operation ends";
    }
    EXPECT_EQ(outer.texts, (std::vector<std::string>{"Residual tolerance not met in 100 iterations",
                                                     "Jacobian invverse calc failed"}));
}

TEST(Messages, WatchNotesEveryTextAndPassesOnOrDrops) {
    test::CapturedMessages outer;
    {
        MessageWatch pass(MessageWatch::Mode::PassOn);
        ShowMessage("a");
        ShowMessage("a");
        {
            MessageWatch drop(MessageWatch::Mode::Drop);
            ShowMessage("dropped");
            EXPECT_EQ(drop.Texts(), (std::vector<std::string>{"dropped"}));
            drop.Clear();
            EXPECT_TRUE(drop.Texts().empty());
        }
        ShowMessage("b");
        EXPECT_EQ(pass.Texts(), (std::vector<std::string>{"a", "a", "b"}));
    }
    ShowMessage("after");
    EXPECT_EQ(outer.texts, (std::vector<std::string>{"a", "a", "b", "after"}));
}

}  // namespace
}  // namespace kelvara
