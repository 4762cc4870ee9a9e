// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pages shipped with the program, opened at a help keyword
// ("html/singleeffect.html#Def"). A keyword names the French page; the page
// shown is the one of the language in use (docs/html/en/ in English), and a
// change of language reloads the page shown at the same anchor.

#include <QUrl>
#include <QWidget>

#include "ui/Language.h"

class QTextBrowser;

namespace kelvara::ui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Shows the page of keyword at its anchor, in the language in use; an empty
    // keyword shows the top of the help.
    void ShowTopic(const QString& keyword);
    QTextBrowser* Browser() const { return browser_; }
    // Address of a help keyword inside the program's resources, in language (a
    // page without an English copy stays French).
    static QUrl TopicUrl(const QString& keyword, TLanguage language);
    static QUrl TopicUrl(const QString& keyword) { return TopicUrl(keyword, CurrentLanguage()); }
    // The keyword of an address TopicUrl gave, whatever its language (anchor
    // kept); empty for an address outside the help.
    static QString KeywordOf(const QUrl& url);

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    // Shows url's page at its anchor (the top without one), loading it only
    // when it is not the page shown.
    void Show(const QUrl& url);

    QTextBrowser* browser_;
};

}  // namespace kelvara::ui
