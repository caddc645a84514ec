#include "widgets/loading_panel.h"

#include "display/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace widgets {

namespace {

// The panel's places in twips (15 twips to a pixel).
QRect Twips(int left, int top, int width, int height)
{
    using display::TwipsToPixels;
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// The folder list: its lines are indented with blanks, so typing finds a folder by its name,
// the blanks before it left out. The same letter again steps to the next folder with it.
class FolderList final : public QListWidget {
public:
    explicit FolderList(QWidget* parent) : QListWidget(parent) {}

    void keyboardSearch(const QString& search) override
    {
        if (search.isEmpty()) {
            typed_.clear();
            return;
        }
        const bool fresh = !sinceKey_.isValid() || sinceKey_.elapsed() > QApplication::keyboardInputInterval();
        sinceKey_.restart();
        typed_ = fresh ? search : typed_ + search;
        const bool sameLetter = typed_.count(typed_.front()) == typed_.size();
        const QString wanted = sameLetter ? QString(typed_.front()) : typed_;
        // A new or repeated letter looks from the line after the current one, more letters from it.
        const int from = currentRow() + (sameLetter ? 1 : 0);
        for (int i = 0; i < count(); ++i) {
            QListWidgetItem* line = item((from + i) % count());
            if (line->text().trimmed().startsWith(wanted, Qt::CaseInsensitive)) {
                setCurrentItem(line);
                scrollToItem(line);
                return;
            }
        }
    }

private:
    QString typed_;
    QElapsedTimer sinceKey_;
};

}  // namespace

QStringList ElementFilePatterns()
{
    // Two-line sets, and OMM records in JSON, CSV or XML.
    return {QStringLiteral("*.txt"), QStringLiteral("*.tle"), QStringLiteral("*.json"), QStringLiteral("*.csv"),
            QStringLiteral("*.xml")};
}

bool IsElementFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isHidden()) return false;
    return QDir::match(ElementFilePatterns(), info.fileName());
}

LoadingPanel::LoadingPanel(const QString& startFolder, QWidget* parent)
    : QFrame(parent),
      drives_(new QComboBox(this)),
      caption_(new QLabel(QStringLiteral("Load 2-line file"), this)),
      folders_(new FolderList(this)),
      files_(new QListWidget(this))
{
    setObjectName(QStringLiteral("DialogFrame"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setGeometry(Twips(1920, 2520, 4215, 2775));
    caption_->setObjectName(QStringLiteral("DialogCaption"));
    caption_->setGeometry(Twips(120, 0, 3975, 240));
    setAccessibleName(caption_->text());
    drives_->setObjectName(QStringLiteral("Drivexx"));
    drives_->setGeometry(Twips(120, 240, 1935, 315));
    folders_->setObjectName(QStringLiteral("Dirxx"));
    folders_->setGeometry(Twips(120, 740, 1935, 1980));
    files_->setObjectName(QStringLiteral("Filexx"));
    files_->setGeometry(Twips(2160, 240, 1935, 2490));

    for (const QFileInfo& root : QDir::drives()) drives_->addItem(QDir::toNativeSeparators(root.absoluteFilePath()));
    drives_->addItem(QDir::toNativeSeparators(QDir::homePath()));
    connect(drives_, &QComboBox::activated, this, &LoadingPanel::Drivexx_Change);
    connect(folders_, &QListWidget::itemActivated, this, &LoadingPanel::Dirxx_Change);
    connect(files_, &QListWidget::itemClicked, this, &LoadingPanel::Filexx_Click);
    hide();
    if (!setFolder(startFolder)) setFolder(QDir::homePath());
}

bool LoadingPanel::setFolder(const QString& folder)
{
    QDir dir(folder);
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !dir.isReadable()) {
        emit folderUnreadable(folder);
        return false;
    }
    folder_ = dir.absolutePath();
    folders_->clear();
    // The path from the root down to the folder, one level of indent each, the folder itself
    // selected; then its subfolders one level further in. Each line keeps its folder's path.
    QStringList path;
    for (QDir up(folder_);; ) {
        path.prepend(up.absolutePath());
        if (up.isRoot() || !up.cdUp()) break;
    }
    const auto addLine = [this](const QString& folderPath, int depth) {
        const QString name = QDir(folderPath).isRoot() ? QDir::toNativeSeparators(folderPath) : QFileInfo(folderPath).fileName();
        auto* line = new QListWidgetItem(QString(2 * depth, QLatin1Char(' ')) + name, folders_);
        line->setData(Qt::UserRole, folderPath);
        return line;
    };
    for (int depth = 0; depth < path.size(); ++depth) addLine(path[depth], depth);
    folders_->setCurrentRow(folders_->count() - 1);
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        addLine(dir.filePath(sub), static_cast<int>(path.size()));
    // The drive list shows the root or home folder the path starts from.
    const QSignalBlocker blocker(drives_);
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < drives_->count(); ++i) {
        const QString drive = QDir::fromNativeSeparators(drives_->itemText(i));
        if (folder_.startsWith(drive) && drive.size() > bestLength) best = i, bestLength = drive.size();
    }
    if (best >= 0) drives_->setCurrentIndex(best);
    files_->clear();
    files_->addItems(dir.entryList(ElementFilePatterns(), QDir::Files,
                                    QDir::Name | QDir::IgnoreCase));
    return true;
}

void LoadingPanel::Drivexx_Change(int index)
{
    if (setFolder(QDir::fromNativeSeparators(drives_->itemText(index)))) return;
    // The drive stays shown as the one of the folder list.
    const QSignalBlocker blocker(drives_);
    for (int i = 0; i < drives_->count(); ++i)
        if (folder_.startsWith(QDir::fromNativeSeparators(drives_->itemText(i)))) drives_->setCurrentIndex(i);
}

void LoadingPanel::Dirxx_Change(QListWidgetItem* item)
{
    if (item) setFolder(item->data(Qt::UserRole).toString());
}

void LoadingPanel::Filexx_Click(QListWidgetItem* item)
{
    if (item) emit fileChosen(folder_, item->text());
}

}  // namespace widgets
