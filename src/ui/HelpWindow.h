#pragma once
// The help pages shipped with the program, opened at a help keyword
// ("html/singleeffect.html#Def").

#include <QWidget>

class QTextBrowser;

namespace kelvara::ui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Shows the page of keyword at its anchor; an empty keyword shows the top
    // of the help.
    void ShowTopic(const QString& keyword);
    QTextBrowser* Browser() const { return browser_; }
    // Address of a help keyword inside the program's resources.
    static QUrl TopicUrl(const QString& keyword);

private:
    QTextBrowser* browser_;
};

}  // namespace kelvara::ui
