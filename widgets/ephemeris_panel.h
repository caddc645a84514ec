#pragma once
// The ephemeris panel "Ephem" over the map: the satellite's name "Label3", the date of the day
// shown "EphemDate", the column heading "Header", one page of ephemeris lines in a monospaced font, the buttons "nextpage" ("&Next
// page") and "Exit" ("&Exit"), and the message "msg1" shown in place of lines when a day has
// none.
#include <string>
#include <vector>

#include <QFrame>

class QLabel;
class QPushButton;

namespace widgets {

class EphemerisPanel final : public QFrame {
    Q_OBJECT

public:
    explicit EphemerisPanel(QWidget* parent = nullptr);

    void setHeadings(const QString& title, const QString& date, const QString& header);
    // Clears the page and shows these lines (an empty list leaves it empty).
    void setPage(const std::vector<std::string>& lines);
    // The lines of the page as shown.
    QStringList page() const;
    // The message label, hidden unless a day has no line.
    QLabel* message() const { return message_; }

signals:
    void nextPageClicked();
    void exitClicked();

private:
    QLabel* title_;                 // Label3
    QLabel* date_;                  // EphemDate
    QLabel* header_;                // Header
    QLabel* page_;
    QLabel* message_;               // msg1
    QPushButton* nextPageButton_;   // nextpage
    QPushButton* exitButton_;       // Exit
};

}  // namespace widgets
