#include "ui/HelpWindow.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kelvara::ui {

namespace {
const QString kTop = QStringLiteral("html/singleeffect.html");
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Aide - Kelvara"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenExternalLinks(true);
    resize(760, 620);
}

QUrl HelpWindow::TopicUrl(const QString& keyword) {
    return QUrl(QStringLiteral("qrc:/docs/") + (keyword.isEmpty() ? kTop : keyword));
}

void HelpWindow::ShowTopic(const QString& keyword) {
    const QUrl url = TopicUrl(keyword);
    QUrl page = url;
    page.setFragment(QString());
    if (browser_->source().adjusted(QUrl::RemoveFragment) != page) browser_->setSource(page);
    if (url.hasFragment())
        browser_->scrollToAnchor(url.fragment());
    else
        browser_->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
}

}  // namespace kelvara::ui
