// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kelvara::ui {

namespace {
// The keyword used when ShowTopic gets an empty one.
const QString kTop = QStringLiteral("html/singleeffect.html");
// The prefix of every help page inside the resources. TopicUrl puts it after "qrc:", and KeywordOf
// strips it off again.
const QString kRoot = QStringLiteral("/docs/");
// The English pages sit beside the French ones, under the same names.
const QString kFrenchFolder = QStringLiteral("html/");
const QString kEnglishFolder = QStringLiteral("html/en/");
}  // namespace

// Qt::Window makes the help a window of its own that is still owned by parent and goes with it.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenExternalLinks(true);
    resize(760, 620);
    RetranslateUi();
}

void HelpWindow::RetranslateUi() { setWindowTitle(QCoreApplication::translate("HelpWindow", "Aide - Kelvara")); }

// For example, "html/singleeffect.html#Def" in English becomes
// qrc:/docs/html/en/singleeffect.html#Def when ":/docs/html/en/singleeffect.html" exists, and
// otherwise stays qrc:/docs/html/singleeffect.html#Def.
QUrl HelpWindow::TopicUrl(const QString& keyword, TLanguage language) {
    QString topic = keyword.isEmpty() ? kTop : keyword;
    // A keyword already under html/en/ starts with html/ too; the second test keeps it from
    // getting a second "en/".
    if (language == TLanguage::English && topic.startsWith(kFrenchFolder) && !topic.startsWith(kEnglishFolder)) {
        QString english = topic;
        english.replace(0, kFrenchFolder.size(), kEnglishFolder);
        // The anchor is cut off before testing whether the page exists, since the resource file
        // has no '#' in its name.
        const QString page = english.section(QLatin1Char('#'), 0, 0);
        if (QFile::exists(QLatin1Char(':') + kRoot + page)) topic = english;
    }
    return QUrl(QStringLiteral("qrc:") + kRoot + topic);
}

QString HelpWindow::KeywordOf(const QUrl& url) {
    if (url.scheme() != QLatin1String("qrc") || !url.path().startsWith(kRoot)) return {};
    QString keyword = url.path().mid(kRoot.size());
    // Mapping the English folder back to the French one gives both languages' addresses of a page
    // the same keyword, which TopicUrl turns into the new language's address.
    if (keyword.startsWith(kEnglishFolder)) keyword.replace(0, kEnglishFolder.size(), kFrenchFolder);
    if (url.hasFragment()) keyword += QLatin1Char('#') + url.fragment();
    return keyword;
}

void HelpWindow::Show(const QUrl& url) {
    // The browser keeps the anchor in its source, so that a change of language
    // finds it again, also after a link inside the page was followed.
    const bool samePage = browser_->source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment);
    browser_->setSource(url);
    if (url.hasFragment())
        browser_->scrollToAnchor(url.fragment());
    else if (samePage)
        browser_->verticalScrollBar()->setValue(0);
}

void HelpWindow::ShowTopic(const QString& keyword) {
    Show(TopicUrl(keyword));
    show();
    raise();
    activateWindow();
}

// On a language change, the page shown is reopened in the new language at its anchor. An empty
// keyword, meaning a page outside the help, is left alone, and so is an address that comes out
// unchanged, such as a page with no English copy.
void HelpWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        const QString keyword = KeywordOf(browser_->source());
        const QUrl url = TopicUrl(keyword);
        if (!keyword.isEmpty() && url != browser_->source()) {
            Show(url);
            // Going back would mix the two languages.
            browser_->clearHistory();
        }
    }
    // The base class still receives every event, the language change included.
    QWidget::changeEvent(event);
}

}  // namespace kelvara::ui
