/*
 * Shows the user's guide from compiled-in resources in a text browser with back, forward and
 * contents buttons. The resources are registered once per process before the first window's
 * widgets are used. The history buttons start disabled and then follow the browser's backward and
 * forward availability. ShowContents loads the contents page and brings the window to the front,
 * and it is the one place that sets the starting page.
 */
#include "widgets/help_window.h"

#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

// The guide is compiled into this static library, where nothing refers to its registration
// and the linker would drop it; the window registers it itself.
static void RegisterHelpPages()
{
    // The static flag makes every later construction skip the registration.
    static bool registered = false;
    if (registered) return;
    registered = true;
    Q_INIT_RESOURCE(help);
}

namespace widgets {

const char* const HelpWindow::kContentsPage = "qrc:/help/index.html";

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser),
      back_(new QToolButton),
      forward_(new QToolButton),
      contents_(new QToolButton)
{
    RegisterHelpPages();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("ZENITRAK Help"));
    resize(720, 600);

    back_->setObjectName(QStringLiteral("helpBack"));
    back_->setText(QStringLiteral("< Back"));
    back_->setEnabled(false);
    forward_->setObjectName(QStringLiteral("helpForward"));
    forward_->setText(QStringLiteral("Forward >"));
    forward_->setEnabled(false);
    contents_->setObjectName(QStringLiteral("helpContents"));
    contents_->setText(QStringLiteral("Contents"));
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setAccessibleName(QStringLiteral("User's guide"));
    // External links are opened outside the help view, while links within the guide stay in the
    // browser.
    browser_->setOpenExternalLinks(true);

    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(contents_);
    bar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_);

    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QToolButton::clicked, this, &HelpWindow::ShowContents);
    // These keep each button enabled only while the browser has history in that direction.
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
}

void HelpWindow::ShowContents()
{
    const QUrl contents{QString::fromLatin1(kContentsPage)};
    // The page is loaded only when it is not already shown, so repeated Contents clicks do not
    // push it onto the history again.
    if (browser_->source() != contents) browser_->setSource(contents);
    show();
    raise();
    activateWindow();
}

}  // namespace widgets
