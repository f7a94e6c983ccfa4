// The macro picker `TinsertMakro`: a drive list and a folder tree on the left, the macro files of
// the folder made for the open page's type and one of the project's libraries on the right,
// with a preview of the selected macro. It gives the chosen file and its library slot.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QComboBox;
class QFileSystemModel;
class QPushButton;
class QTableWidget;
class QTreeView;

// One listed macro: the project library slot its library references are to (0 for a macro
// without library), its name (the file name before its last '.'), description, date and the
// further texts of its header.
struct MakroListRow {
    qint32 slot = 0;
    QString name;
    QString description;
    QString date;
    QString further;
};

// The project library slot of a macro's library id: 0 for id 0, else the first slot 1 to 10 that
// holds a library with that id; -1 when the project has none (the macro is not listed).
qint32 makro_library_slot(qint32 libraryId);
// The macro files of `folder`, in file-name order, that were made for page type `pageType` and
// one of the project's libraries (or none). Unreadable files and files of another kind are left
// out.
std::vector<MakroListRow> makro_list_folder(const QString& folder, qint32 pageType);
// The full path of macro `name` in `folder`.
QString makro_row_path(const QString& folder, const QString& name);

class TinsertMakro : public QDialog
{
    Q_OBJECT
public:
    explicit TinsertMakro(QWidget* parent = nullptr);

    QComboBox* drive = nullptr;
    QTreeView* bibliotek = nullptr;
    QTableWidget* filerGrid = nullptr;
    QPushButton* iB = nullptr;
    QPushButton* hlp = nullptr;
    QPushButton* fB = nullptr;
    QPushButton* av = nullptr;
    int helpContext = 0;

    bool hamtaFiler_inProgress = false;
    QString selectedFilename; // result: the chosen file
    qint32 sID_makro = 0; // result: its library slot

    // The folder listed.
    QString folder() const { return m_folder; }
    // Points the picker at `path`, keeps it in view in the folder tree and lists its macros
    // (bibliotekChange).
    void setFolder(const QString& path);
    // Lists the folder again (F5, and every show).
    void hamtaFiler();
    // Shows row `row` in the preview window (fBClick for the current row).
    void previewRow(int row);
    void iBClick();
    void fBClick();
    void avClick();
    void hlpClick();
    void driveChange();

    // Puts the texts of the user-interface language on the controls.
    void applyTexts();
    // Shows the picker modally in the folder of its last use; 1 when a macro was chosen.
    int run();
    QSize sizeHint() const override;

public Q_SLOTS:
    void reject() override { avClick(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void emptyGrid();
    // Selects the folder listed in the folder tree and scrolls it into view, while the tree
    // follows it.
    void revealFolder();
    // Reveals the folder once the events in hand are done (the model's change of the moment
    // has reached the tree by then); several requests make one.
    void revealFolderLater();
    QString m_folder;
    // The tree keeps the folder listed in view as the folder model loads and sorts the folders
    // on its way, until the user scrolls, clicks or keys in the tree.
    bool m_followFolder = false;
    bool m_revealQueued = false;
    QString m_drive;
    QFileSystemModel* m_folders = nullptr;
};

// The program's one macro picker.
TinsertMakro& insertMakro();
void destroyInsertMakro();
