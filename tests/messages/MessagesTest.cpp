// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/Messages.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"

namespace kelvara {
namespace {

using Policy = ScopedMessageSink::Policy;
using AtEnd = ScopedMessageSink::AtEnd;
using Texts = std::vector<std::string>;

// A base sink that keeps what reaches it, put back as it was found at the end.
class MessageScopes : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = SetMessageSink([this](std::string_view t) { base.emplace_back(t); });
    }
    // Puts back the sink that SetUp replaced, so the base sink of one test never outlives it.
    void TearDown() override { SetMessageSink(std::move(saved_)); }

    // Every text that reaches the base sink, in arrival order with duplicates kept.
    Texts base;

private:
    MessageSink saved_;
};

// Each row sends "a", "b", "a" and then "after", and says what the scope holds and what the
// replaced sink sees while the scope is open and after it ends. Each row runs twice: once on the
// base sink and once under a CapturedMessages, so both kinds of replaced sink are checked.
TEST_F(MessageScopes, EachPolicyHoldsPassesOnAndRestoresWhatItReplaced) {
    struct Case {
        Policy policy;
        AtEnd atEnd;
        Texts held;        // by the scope, before it ends
        Texts passedOpen;  // to the sink it replaced, while it is open
        Texts passedEnd;   // to that sink once it ended and "after" was shown
        const char* why;
    };
    const Case cases[] = {
        {Policy::Capture, AtEnd::Hold, {"a", "b", "a"}, {}, {"after"}, "held, then the sink comes back"},
        {Policy::Capture, AtEnd::Release, {"a", "b", "a"}, {}, {"a", "b", "a", "after"}, "released in order"},
        {Policy::Drop, AtEnd::Hold, {}, {}, {"after"}, "nothing kept, nothing passed"},
        {Policy::Drop, AtEnd::Release, {}, {}, {"after"}, "nothing to release"},
        {Policy::Distinct, AtEnd::Hold, {"a", "b"}, {}, {"after"}, "each text once"},
        {Policy::Distinct, AtEnd::Release, {"a", "b"}, {}, {"a", "b", "after"}, "each text once, released"},
        {Policy::PassOn, AtEnd::Hold, {"a", "b", "a"}, {"a", "b", "a"}, {"a", "b", "a", "after"}, "at once"},
        {Policy::PassOn, AtEnd::Release, {"a", "b", "a"}, {"a", "b", "a"}, {"a", "b", "a", "after"}, "once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Under another scope and right on the base sink: both come back.
        for (const bool nested : {false, true}) {
            SCOPED_TRACE(nested ? "under another scope" : "on the base sink");
            base.clear();
            std::optional<test::CapturedMessages> outer;
            if (nested) outer.emplace();
            // This refers to whichever sink the scope replaced: the outer capture's texts when
            // nested, otherwise base.
            const Texts& previous = nested ? outer->texts : base;
            {
                ScopedMessageSink scope(c.policy, c.atEnd);
                for (const char* t : {"a", "b", "a"}) ShowMessage(t);
                EXPECT_EQ(scope.Messages(), c.held);
                EXPECT_EQ(previous, c.passedOpen);
            }
            ShowMessage("after");
            EXPECT_EQ(previous, c.passedEnd);
            if (nested) {
                // The outer capture takes everything, "after" included, so nothing falls through
                // to base.
                EXPECT_EQ(base, Texts{});
            }
        }
    }
}

// The 1000 repetitions of two texts collapse to two entries, kept in order of first appearance.
// The last repeat of the first text adds nothing.
TEST_F(MessageScopes, DistinctKeepsTheOrderOfFirstAppearance) {
    test::CapturedMessages outer;
    {
        ScopedMessageSink distinct(Policy::Distinct, AtEnd::Release);
        for (int i = 0; i < 1000; ++i) {
            ShowMessage("Residual tolerance not met in 100 iterations");
            ShowMessage("Jacobian invverse calc failed");
        }
        ShowMessage("Residual tolerance not met in 100 iterations");
        EXPECT_TRUE(outer.texts.empty()) << "held back until the operation ends";
    }
    EXPECT_EQ(outer.texts,
              (Texts{"Residual tolerance not met in 100 iterations", "Jacobian invverse calc failed"}));
}

// PassOn forwards each text at once and also keeps it. The inner Capture scope is discarded, so
// "trial" never reaches pass or outer.
TEST_F(MessageScopes, PassOnNotesInOrderAroundAScopeThatHoldsBack) {
    test::CapturedMessages outer;
    {
        ScopedMessageSink pass(Policy::PassOn);
        ShowMessage("a");
        ShowMessage("a");
        {
            ScopedMessageSink trial(Policy::Capture);
            ShowMessage("trial");
            EXPECT_EQ(trial.Messages(), Texts{"trial"});
            trial.Discard();
            EXPECT_TRUE(trial.Empty());
        }
        ShowMessage("b");
        EXPECT_EQ(pass.Messages(), (Texts{"a", "a", "b"}));
    }
    ShowMessage("after");
    EXPECT_EQ(outer.texts, (Texts{"a", "a", "b", "after"}));
}

// The inner scope's Release goes only to the scope it replaced. Texts captured after a Release
// stay held, and a Capture scope left at its default ends without releasing them. So "still held
// by inner" reaches no one, and neither does the last text of capture.
TEST_F(MessageScopes, ReleaseReachesTheSinkReplacedAndTheScopeGoesOnCapturing) {
    test::CapturedMessages outer;
    {
        ScopedMessageSink first(Policy::Capture);
        ShowMessage("held");
        EXPECT_EQ(first.Messages().size(), 1u);
        EXPECT_TRUE(outer.texts.empty());
        // Discarding drops the held text, so outer still has nothing after this block.
        first.Discard();
    }
    {
        ScopedMessageSink capture(Policy::Capture);
        ShowMessage("one");
        {
            ScopedMessageSink inner(Policy::Capture);
            ShowMessage("two");
            inner.Release();  // into capture, not past it
            EXPECT_TRUE(inner.Empty());
            ShowMessage("still held by inner");
        }
        ShowMessage("three");
        EXPECT_EQ(capture.Messages(), (Texts{"one", "two", "three"}));
        EXPECT_TRUE(outer.texts.empty());
        capture.Release();
        EXPECT_TRUE(capture.Empty());
        ShowMessage("after release, still captured");
        EXPECT_EQ(capture.Messages().size(), 1u);
    }
    EXPECT_EQ(outer.texts, (Texts{"one", "two", "three"}));
}

// After first ends early, second passes on to what first had replaced, which is outer. Ending
// first a second time is checked to change nothing. Once second ends, "b" goes straight to outer,
// and second still keeps only "a".
TEST_F(MessageScopes, AScopeEndedEarlyLeavesTheLaterOnePassingOnToWhatItReplaced) {
    test::CapturedMessages outer;
    ScopedMessageSink first(Policy::Capture);
    ScopedMessageSink second(Policy::PassOn);
    first.End();
    first.End();  // a second call does nothing
    ShowMessage("a");
    EXPECT_TRUE(first.Empty());
    EXPECT_EQ(outer.texts, Texts{"a"});
    second.End();
    ShowMessage("b");
    EXPECT_EQ(outer.texts, (Texts{"a", "b"}));
    EXPECT_EQ(second.Messages(), Texts{"a"});
}

// Release after End sends the held texts to whatever sink is current at that moment. Here that is
// later, which was installed after End.
TEST_F(MessageScopes, HeldTextsReleasedAfterEndReachTheSinkThenCurrent) {
    ScopedMessageSink capture(Policy::Capture);
    ShowMessage("a");
    capture.End();
    test::CapturedMessages later;
    capture.Release();
    EXPECT_EQ(later.texts, Texts{"a"});
}

// The base sink counts each call and always throws. A scope ending during unwinding swallows the
// sink's exception, so the logic_error reaches EXPECT_THROW. A scope ending normally also swallows
// it. An explicit Release lets it through.
TEST(Messages, ASinkThatThrowsWhileTextsAreReleasedNeverEndsTheProgram) {
    int calls = 0;
    MessageSink saved = SetMessageSink([&calls](std::string_view) {
        ++calls;
        throw std::runtime_error("the sink failed");
    });
    // Ending while an exception unwinds the stack: a second one would terminate.
    const auto failingOperation = [] {
        ScopedMessageSink scope(Policy::Distinct, AtEnd::Release);
        ShowMessage("x");
        throw std::logic_error("the operation failed");
    };
    EXPECT_THROW(failingOperation(), std::logic_error);
    EXPECT_EQ(calls, 1);
    // Ending normally: the failure stays in the destructor.
    {
        ScopedMessageSink scope(Policy::Capture, AtEnd::Release);
        ShowMessage("y");
    }
    EXPECT_EQ(calls, 2);
    // An explicit Release reports it; the scope is still in place afterwards.
    {
        ScopedMessageSink scope(Policy::Capture);
        ShowMessage("z");
        // The failed Release still empties the scope: later Messages() holds only "w". That scope
        // does not release at its end, so calls stays at 3.
        EXPECT_THROW(scope.Release(), std::runtime_error);
        ShowMessage("w");
        EXPECT_EQ(scope.Messages(), Texts{"w"});
    }
    EXPECT_EQ(calls, 3);
    // With every scope gone, the throwing base sink is current again, and ShowMessage reports its
    // failure directly.
    EXPECT_THROW(ShowMessage("the base sink is back"), std::runtime_error);
    SetMessageSink(std::move(saved));
}

// Sinks are per thread. The worker's own capture sees its text, and the main thread's capture sees
// none of it. The join orders the write to there before the checks.
TEST(Messages, EachThreadHasItsOwnScopes) {
    test::CapturedMessages here;
    Texts there;
    std::thread worker([&there] {
        test::CapturedMessages own;
        ShowMessage("from the worker");
        there = own.texts;
    });
    worker.join();
    EXPECT_TRUE(here.texts.empty());
    EXPECT_EQ(there, Texts{"from the worker"});
}

}  // namespace
}  // namespace kelvara
