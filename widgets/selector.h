#pragma once
// The monthly lists' dialog "Selector": start month and day, duration, direction letters,
// elevations, passes a day and date format; "&OK" compiles, "&Abort" closes. Not modal. Its
// handlers are named after their controls and hand every decision to monthly::MonthlyLists.
#include <array>
#include <functional>
#include <memory>

#include <QDialog>

#include "listings/print_sink.h"
#include "monthly/monthly_lists.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace widgets {

// The progress box: a light grey bar from the left edge, as long as the compile has come.
class ProgressBox final : public QWidget {
public:
    explicit ProgressBox(QWidget* parent = nullptr);
    // Clears the box and fills the bar to `twips` (120 twips high).
    void setBar(double twips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int barPixels_ = 0;
};

class Selector final : public QDialog {
    Q_OBJECT

public:
    // The printer's sink for one job, after the print dialog; null when the user cancels it.
    using PrintSinkFactory = std::function<std::unique_ptr<listings::PrintSink>()>;

    // Deletes itself when closed.
    Selector(monthly::MonthlyLists& lists, PrintSinkFactory printer, QWidget* parent);

    // Opening: today's month and day, duration "1", "x4", no letters and no elevations.
    void Form_Load();
    // The title names the satellite selected now.
    void ShowTitle();
    void xmonth_Click(int Index);
    void Sbar_Change(int Value);
    void xduration_Click(int Index);
    void YesNo_Click(int Index);
    void E_show_Click(int Index);
    void dformat_Click(int Index);
    // 0 "&OK" compiles, 1 "&Abort" closes.
    void OKbox_Click(int Index);

signals:
    // Screen: the list window is to be shown emptied at this place (twips); the dialog is hidden.
    void listShown(int leftTwips, int widthTwips, int heightTwips);
    // Screen: one line for the list window.
    void lineAdded(const QString& line);
    // Screen: the compile started or ended; the main window holds its commands meanwhile.
    void screenCompileRunning(bool running);
    // Day k of the compile is about to be scanned (the progress box shows it).
    void dayStarted(int day);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    monthly::MonthlyLists& lists_;
    PrintSinkFactory printer_;
    bool compiling_ = false;

    std::array<QRadioButton*, 12> xmonth_{};
    QScrollBar* Sbar_ = nullptr;
    QLabel* xday_ = nullptr;
    QLabel* xyear_ = nullptr;   // the year the list compiles
    std::array<QRadioButton*, 4> xduration_{};
    std::array<QPushButton*, 2> OKbox_{};
    ProgressBox* pcbar_ = nullptr;
    std::array<QRadioButton*, 2> YesNo_{};
    std::array<QRadioButton*, 2> E_show_{};
    std::array<QRadioButton*, 2> passes_{};
    std::array<QRadioButton*, 5> dformat_{};
};

}  // namespace widgets
