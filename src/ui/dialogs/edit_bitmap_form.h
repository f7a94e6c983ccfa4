// The picture dialog `TeditBitmap`: a file dialog kept in the project's picture folder, listing
// its JPEG, PNG and BMP files with a preview of the selected one.
#pragma once

#include <QFileDialog>

class QKeyEvent;
class QLabel;
class QPushButton;
struct TeditBitmapModel;

class TeditBitmap : public QFileDialog
{
    Q_OBJECT
public:
    explicit TeditBitmap(QWidget* parent = nullptr);

    QLabel* lab = nullptr;
    QLabel* Image2 = nullptr;
    QPushButton* hlp = nullptr;

    // Shows the files of the model's folder with its file preselected; 1 after OK with the chosen
    // name in the model, 2 after cancel (the name emptied).
    int showModel(TeditBitmapModel& model);
    // The preview of a picture file, proportionally inside 200 x 200; blank for none.
    void showPreview(const QString& path);
    // Reads the folder again (F5): files written while the dialog is open show as they are now.
    void refreshList();

    // OK, Enter or a double click: a file outside the picture folder, or one of the folder that
    // is no picture file, is refused with error 1658 and the dialog stays open.
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TeditBitmapModel* m_model = nullptr; // while shown
    QString m_folder;
    int m_helpContext = 0;
};

TeditBitmap& editBitmapForm();
void destroyEditBitmapForm();
