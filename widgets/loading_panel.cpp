#include "widgets/loading_panel.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>

namespace widgets {

namespace {

// The panel's places in twips (15 twips to a pixel).
QRect Twips(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

}  // namespace

QStringList ElementFilePatterns()
{
    return {QStringLiteral("*.txt"), QStringLiteral("*.tle")};
}

bool IsElementFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isHidden()) return false;
    return QDir::match(ElementFilePatterns(), info.fileName());
}

LoadingPanel::LoadingPanel(QWidget* parent)
    : QFrame(parent), Drivexx_(new QComboBox(this)), Dirxx_(new QListWidget(this)), Filexx_(new QListWidget(this))
{
    setObjectName(QStringLiteral("DialogFrame"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setGeometry(Twips(1920, 2520, 4215, 2775));
    Drivexx_->setObjectName(QStringLiteral("Drivexx"));
    Drivexx_->setGeometry(Twips(120, 240, 1935, 315));
    Dirxx_->setObjectName(QStringLiteral("Dirxx"));
    Dirxx_->setGeometry(Twips(120, 740, 1935, 1980));
    Filexx_->setObjectName(QStringLiteral("Filexx"));
    Filexx_->setGeometry(Twips(2160, 240, 1935, 2490));

    for (const QFileInfo& root : QDir::drives()) Drivexx_->addItem(QDir::toNativeSeparators(root.absoluteFilePath()));
    Drivexx_->addItem(QDir::toNativeSeparators(QDir::homePath()));
    connect(Drivexx_, &QComboBox::activated, this, &LoadingPanel::Drivexx_Change);
    connect(Dirxx_, &QListWidget::itemActivated, this, &LoadingPanel::Dirxx_Change);
    connect(Filexx_, &QListWidget::itemClicked, this, &LoadingPanel::Filexx_Click);
    hide();
    reset();
}

void LoadingPanel::reset()
{
    setFolder(QDir::homePath());
    const QSignalBlocker blocker(Drivexx_);
    Drivexx_->setCurrentIndex(Drivexx_->count() - 1);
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
    Dirxx_->clear();
    if (!dir.isRoot()) Dirxx_->addItem(QStringLiteral(".."));
    Dirxx_->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    Filexx_->clear();
    Filexx_->addItems(dir.entryList(ElementFilePatterns(), QDir::Files,
                                    QDir::Name | QDir::IgnoreCase));
    return true;
}

void LoadingPanel::Drivexx_Change(int index)
{
    if (setFolder(QDir::fromNativeSeparators(Drivexx_->itemText(index)))) return;
    // The drive stays shown as the one of the folder list.
    const QSignalBlocker blocker(Drivexx_);
    for (int i = 0; i < Drivexx_->count(); ++i)
        if (folder_.startsWith(QDir::fromNativeSeparators(Drivexx_->itemText(i)))) Drivexx_->setCurrentIndex(i);
}

void LoadingPanel::Dirxx_Change(QListWidgetItem* item)
{
    if (item) setFolder(QDir(folder_).filePath(item->text()));
}

void LoadingPanel::Filexx_Click(QListWidgetItem* item)
{
    if (item) emit fileChosen(folder_, item->text());
}

}  // namespace widgets
