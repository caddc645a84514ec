#pragma once
// The help window: the user's guide, compiled into the program as HTML pages, in a browser with
// back, forward and contents buttons.
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace widgets {

class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    // The contents page of the guide.
    static const char* const kContentsPage;

    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the contents page and brings the window forward.
    void ShowContents();
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* contents_;
};

}  // namespace widgets
