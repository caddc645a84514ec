#pragma once
// The element file loading panel "DialogFrame" over the map, under its caption: a drive list
// "Drivexx" (the file system's roots and the user's home folder), a folder list "Dirxx" under it
// that shows the folder's path (each folder from the root down to it, indented) and then its
// subfolders, and a list "Filexx" of the folder's files matching *.txt and *.tle. A click on a
// file name asks for it to be loaded. The panel opens at the start-up folder and afterwards
// stays at the folder last used.
#include <QFrame>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace widgets {

// The names of the files the panel lists: "*.txt" and "*.tle", in any case.
QStringList ElementFilePatterns();
// Whether a file (a full path) is one the panel would list: a file, not hidden, matching the
// patterns. A file dropped on the map is loaded only then.
bool IsElementFile(const QString& path);

class LoadingPanel final : public QFrame {
    Q_OBJECT

public:
    explicit LoadingPanel(const QString& startFolder, QWidget* parent = nullptr);

    // Moves the folder and file lists to `folder`; false, with the lists left where they were,
    // when it cannot be read.
    bool setFolder(const QString& folder);
    const QString& folder() const { return folder_; }

signals:
    // A file name was clicked: its folder and name.
    void fileChosen(const QString& folder, const QString& name);
    // A drive or folder could not be read; the lists stayed where they were.
    void folderUnreadable(const QString& folder);

private:
    void Drivexx_Change(int index);
    void Dirxx_Change(QListWidgetItem* item);
    void Filexx_Click(QListWidgetItem* item);

    QComboBox* drives_;        // Drivexx
    QLabel* caption_;
    QListWidget* folders_;     // Dirxx
    QListWidget* files_;       // Filexx
    QString folder_;
};

}  // namespace widgets
