// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages in both languages: every French page has an English copy with
// the same anchors, both are in the program, and the help window follows a
// change of language, offscreen, at the anchor it shows.

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include "ui/HelpWindow.h"
#include "ui/Language.h"

using namespace kelvara::ui;

namespace {

QString ReadText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Every id and name an address can point at ("#Def").
QSet<QString> Anchors(const QString& html) {
    QSet<QString> anchors;
    static const QRegularExpression re(QString::fromLatin1(R"re(<[A-Za-z][A-Za-z0-9]*\s[^>]*\b(?:id|name)\s*=\s*"([^"]*)")re"));
    for (const auto& m : re.globalMatch(html)) anchors.insert(m.captured(1));
    return anchors;
}

QStringList Links(const QString& html) {
    QStringList links;
    static const QRegularExpression re(QString::fromLatin1(R"re(\bhref\s*=\s*"([^"]*)")re"));
    for (const auto& m : re.globalMatch(html)) links << m.captured(1);
    return links;
}

QStringList FrenchPages() {
    return QDir(QStringLiteral(KELVARA_DOCS_DIR)).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

    // The language switched as the menu does, its events delivered.
    static void Apply(TLanguage language) {
        QVERIFY(ApplyLanguage(language));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    // The anchor exists in the document shown and lies in the visible part of it.
    static void VerifyAnchorShown(const QTextBrowser* b, const QString& anchor) {
        const QTextDocument* doc = b->document();
        QTextBlock found;
        for (QTextBlock block = doc->begin(); block.isValid() && !found.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorNames().contains(anchor)) {
                    found = block;
                    break;
                }
        QVERIFY2(found.isValid(), qPrintable(anchor));
        const QRectF rect = doc->documentLayout()->blockBoundingRect(found);
        const int top = b->verticalScrollBar()->value();
        QVERIFY2(top > 0, qPrintable(anchor));
        QVERIFY2(rect.top() >= top - 1 && rect.bottom() <= top + b->viewport()->height(), qPrintable(anchor));
    }

private slots:
    void cleanup() { ApplyLanguage(TLanguage::French); }

    // Read from the source tree: a page added in French without its English
    // copy, or a copy that lost an anchor, fails here.
    void everyPageHasAnEnglishCopyWithTheSameAnchors() {
        const QStringList pages = FrenchPages();
        QVERIFY(pages.contains(QStringLiteral("singleeffect.html")));
        for (const QString& page : pages) {
            const QString french = ReadText(QStringLiteral(KELVARA_DOCS_DIR "/") + page);
            const QString english = ReadText(QStringLiteral(KELVARA_DOCS_DIR "/en/") + page);
            QVERIFY2(!english.isEmpty(), qPrintable(page + QStringLiteral(": no English copy")));
            const QSet<QString> anchors = Anchors(french);
            QVERIFY2(anchors.contains(QStringLiteral("Def")) || page != QStringLiteral("singleeffect.html"),
                     qPrintable(page));
            QCOMPARE(Anchors(english), anchors);
            // Same links, so that the English set leads where the French one does
            // (a page's anchors or a sibling page, found in en/ as well).
            QCOMPARE(Links(english), Links(french));
            for (const QString& link : Links(english)) {
                if (link.contains(QLatin1Char(':'))) continue;  // outside the help
                const QString target = link.section(QLatin1Char('#'), 0, 0);
                const QString anchor = link.section(QLatin1Char('#'), 1);
                const QString html = target.isEmpty() ? english : ReadText(QStringLiteral(KELVARA_DOCS_DIR "/en/") + target);
                QVERIFY2(!html.isEmpty(), qPrintable(page + QStringLiteral(": ") + link));
                QVERIFY2(anchor.isEmpty() || Anchors(html).contains(anchor), qPrintable(page + QStringLiteral(": ") + link));
            }
        }
    }

    void bothLanguagesAreInTheProgram() {
        for (const QString& page : FrenchPages()) {
            QVERIFY2(QFile::exists(QStringLiteral(":/docs/html/") + page), qPrintable(page));
            QVERIFY2(QFile::exists(QStringLiteral(":/docs/html/en/") + page), qPrintable(page));
        }
    }

    void topicUrlFollowsTheLanguage_data() {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("english");
        QTest::newRow("anchor") << "html/singleeffect.html#Pp" << "qrc:/docs/html/singleeffect.html#Pp"
                                << "qrc:/docs/html/en/singleeffect.html#Pp";
        QTest::newRow("page") << "html/offdesign.html" << "qrc:/docs/html/offdesign.html"
                              << "qrc:/docs/html/en/offdesign.html";
        QTest::newRow("top") << "" << "qrc:/docs/html/singleeffect.html" << "qrc:/docs/html/en/singleeffect.html";
        // A page without an English copy stays French rather than showing nothing.
        QTest::newRow("no copy") << "html/missing.html#X" << "qrc:/docs/html/missing.html#X"
                                 << "qrc:/docs/html/missing.html#X";
    }
    void topicUrlFollowsTheLanguage() {
        QFETCH(QString, keyword);
        QFETCH(QString, french);
        QFETCH(QString, english);
        QCOMPARE(HelpWindow::TopicUrl(keyword, TLanguage::French), QUrl(french));
        QCOMPARE(HelpWindow::TopicUrl(keyword, TLanguage::English), QUrl(english));
        if (!keyword.isEmpty()) {
            QCOMPARE(HelpWindow::KeywordOf(QUrl(french)), keyword);
            QCOMPARE(HelpWindow::KeywordOf(QUrl(english)), keyword);
        }
    }

    void theWindowFollowsTheLanguageAtItsAnchor_data() {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("englishHeading");
        QTest::addColumn<QString>("frenchHeading");
        QTest::newRow("main window results") << "html/singleeffect.html#Res" << "Results panel" << "Panneau de résultats";
        QTest::newRow("second law") << "html/secondlaw.html#Internes" << "Internal boundary temperatures"
                                    << "Températures de frontière internes";
        QTest::newRow("off-design") << "html/offdesign.html#Courbes" << "Performance curves" << "Courbes de performance";
    }
    void theWindowFollowsTheLanguageAtItsAnchor() {
        QFETCH(QString, keyword);
        QFETCH(QString, englishHeading);
        QFETCH(QString, frenchHeading);
        const QString page = keyword.section(QLatin1Char('#'), 0, 0).section(QLatin1Char('/'), -1);
        const QString anchor = keyword.section(QLatin1Char('#'), 1);

        HelpWindow w;
        w.ShowTopic(keyword);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTextBrowser* b = w.Browser();
        QCOMPARE(b->source(), QUrl(QStringLiteral("qrc:/docs/html/") + page + QLatin1Char('#') + anchor));
        QCOMPARE(w.windowTitle(), QStringLiteral("Aide - Kelvara"));
        VerifyAnchorShown(b, anchor);

        Apply(TLanguage::English);
        QCOMPARE(b->source(), QUrl(QStringLiteral("qrc:/docs/html/en/") + page + QLatin1Char('#') + anchor));
        QCOMPARE(w.windowTitle(), QStringLiteral("Help - Kelvara"));
        QVERIFY(b->toPlainText().contains(englishHeading));
        QVERIFY(!b->toPlainText().contains(frenchHeading));
        VerifyAnchorShown(b, anchor);
        // Back would lead to the French page.
        QVERIFY(!b->isBackwardAvailable());
        // A topic asked for in English opens the English page.
        w.ShowTopic(QStringLiteral("html/singleeffect.html#Pp"));
        QCOMPARE(b->source(), QUrl(QStringLiteral("qrc:/docs/html/en/singleeffect.html#Pp")));
        w.ShowTopic(keyword);

        Apply(TLanguage::French);
        QCOMPARE(b->source(), QUrl(QStringLiteral("qrc:/docs/html/") + page + QLatin1Char('#') + anchor));
        QCOMPARE(w.windowTitle(), QStringLiteral("Aide - Kelvara"));
        QVERIFY(b->toPlainText().contains(frenchHeading));
        VerifyAnchorShown(b, anchor);
    }

    // An anchor reached by a link inside the page is the one kept.
    void aFollowedLinkIsTheAnchorKept() {
        HelpWindow w;
        w.ShowTopic(QString());
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTextBrowser* b = w.Browser();
        QCOMPARE(b->verticalScrollBar()->value(), 0);
        // What the browser does when the contents' "Control panel" link is clicked.
        b->setSource(b->source().resolved(QUrl(QStringLiteral("#Pp"))));
        VerifyAnchorShown(b, QStringLiteral("Pp"));
        Apply(TLanguage::English);
        QCOMPARE(b->source(), QUrl(QStringLiteral("qrc:/docs/html/en/singleeffect.html#Pp")));
        VerifyAnchorShown(b, QStringLiteral("Pp"));
    }

    // A window never opened has nothing to reload; it opens in the language in use.
    void aWindowNeverOpenedOpensInTheLanguageInUse() {
        HelpWindow w;
        Apply(TLanguage::English);
        QVERIFY(w.Browser()->source().isEmpty());
        w.ShowTopic(QStringLiteral("html/secondlaw.html"));
        QCOMPARE(w.Browser()->source(), QUrl(QStringLiteral("qrc:/docs/html/en/secondlaw.html")));
        QCOMPARE(w.Browser()->verticalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
