// The error window: shows the messages of the error service (model/error_service.h) with the
// error or information picture and an OK button.
#pragma once

#include "model/error_service.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

class ErrorWindow : public QDialog, public ErrorWindowView
{
    Q_OBJECT
public:
    explicit ErrorWindow(QWidget* parent = nullptr);

    void visa(qint32 nr, const QString& title, const QString& body, bool information) override;
    void errorMsg_close() override;
    bool isShowing() const override { return m_showing || isVisible(); }
    void FormShow();

    QLabel* fraga1 = nullptr; // error picture
    QLabel* fraga2 = nullptr; // information picture
    QTextEdit* errorText = nullptr;
    QPushButton* ok1 = nullptr;

public Q_SLOTS:
    // Escape does nothing: only OK or Enter closes the window.
    void reject() override { }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_showing = false;
};

// The program's one error window.
ErrorWindow& errorWindow();
