// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a message shown during a calculation says about its results. Every
// text the models can show is listed in one table (MessageKinds.cpp): a
// failure means the numbers of that calculation cannot be trusted and the
// cycle is shown as not computed; a warning leaves the results standing (a
// corrected input, an operation that is not available).

#include <string_view>

namespace kelvara {

enum class MessageKind {
    Failure,  // the calculation did not give its results
    Warning,  // the results stand; the user is told something
};

// The kind of a message text. A text that the table does not know is a
// failure: a calculation that says something nobody classified is not trusted.
MessageKind KindOfMessage(std::string_view text);

// What a message is about, for a study that sorts its failed points.
enum class MessageTopic {
    Solver,   // an equation solve or a search that did not converge
    Domain,   // a state or an operation outside what the models cover
    Purity,   // the refrigerant purity, refused or corrected
    Balance,  // the heat recovery of a double effect out of its tolerance
    Other,    // anything else, a text the table does not know included
};
MessageTopic TopicOfMessage(std::string_view text);

}  // namespace kelvara
